// What both forms of a request have in common, and the two calls of the library.
#include "printing/mark_request.h"

#include "host/print_records.h"
#include "module/colors.h"

namespace {

constexpr uint32_t kRequestVersion = 1;
constexpr uint32_t kDefaultShading = 5;
// The library sizes a custom tile's output as that of another pattern.
constexpr uint32_t kCalibrationSizingPattern = 14;

bool IsLanguage(const RequestSource& source, Pdl language) {
    return source.pageDescription == static_cast<uint32_t>(language);
}

// The bits a pixel with which the printer will render the pattern.
uint32_t PrinterClass(const RequestSource& source) {
    // A printer without color gets 2 only when the settings are fine and the language is not
    // Pcl5Alternate, otherwise 1. Color printers take their depth from the device and the settings
    // together.
    const DeviceEntry device = DeviceEntry::Of(source.driver);
    const PrivateDevMode settings = PrivateDevMode::BlockOf(source.driver);
    if (!device.PrintsColor()) return settings.Fine() && !IsLanguage(source, Pdl::Pcl5Alternate) ? 2 : 1;
    return ColorBitsPerPixel(device, settings);
}

bool PrintsInBlack(CApiDriverObject& driver) {
    return IsColorLocked(UIRecord::Of(driver), PrivateDevMode::Of(driver)) ||
           PrivateDevMode::BlockOf(driver).Color() == ColorMode::Monochrome;
}

}  // namespace

void DeviceTuning::Update(CApiDriverObject& driver) {
    const PrintDevice device(driver);
    // A zero from the device means no value. If it reports 0 for the printer, 7 for cyan and 0 for
    // magenta, the shadings become 5, 7 and 5, so the general one has to be settled first. A zero
    // threshold keeps the value it had.
    const auto orElse = [](uint32_t value, uint32_t fallback) { return value ? value : fallback; };
    if (generalShading == 0) {
        generalShading = orElse(device.PrinterShading(), kDefaultShading);
        cyanShading = orElse(device.CyanShading(), generalShading);
        magentaShading = orElse(device.MagentaShading(), generalShading);
    }
    threshold = orElse(device.TrackingThreshold(), threshold);
    showsDiagnostics = device.ShowsTrackingDiagnostics();
}

uint32_t DeviceTuning::ShadingOf(Ink ink) const {
    if (ink == Ink::Black) return generalShading;
    return ink == Ink::Cyan ? cyanShading : magentaShading;
}

void MarkRequest::SetPage(CApiDriverObject& driver, const PageGeometry& page) {
    const ResolutionRecord resolution = ResolutionRecord::Of(driver);
    // Pixels become points, 72 to the inch, rounded to the nearest: 100 pixels at 600 dpi give 12.
    // The far edges convert the sum of origin and extent, so rounding happens once. With an origin
    // and an extent of 4 pixels each, the sum gives 1, where two rounded parts would give 0. The
    // sum is made in 64 bits so that it cannot overflow.
    const auto points = [](int64_t pixels, int dotsPerInch) {
        return MulDiv(static_cast<int>(pixels), 72, dotsPerInch);
    };
    m_record.physicalWidth = page.physical.cx;
    m_record.physicalHeight = page.physical.cy;
    m_record.pageBox = {.left = points(page.origin.x, resolution.X()),
                        .right = points(int64_t{page.origin.x} + page.printable.cx, resolution.X()),
                        .top = points(page.origin.y, resolution.Y()),
                        .bottom = points(int64_t{page.origin.y} + page.printable.cy, resolution.Y())};
}

void MarkRequest::QuerySizes(const PackageLibrary& library) {
    m_output = Bytes();
    m_prefixSize = 0;
    m_record.result = 0;
    m_record.output = nullptr;
    m_record.outputSize = 0;

    // A custom tile lends its code to another pattern for this call alone. It has to be back
    // before FetchOutput, which must ask for the tile itself.
    PatternForm* const pattern = PatternFields();
    const bool isCustomTile = pattern && pattern->patternCode == PatternForm::kCustomTile;
    if (isCustomTile)
        pattern->patternCode = pattern->calibration ? kCalibrationSizingPattern : PatternForm::kNoPattern;
    library.CreateSecurityPackageData(m_record);
    if (isCustomTile) pattern->patternCode = PatternForm::kCustomTile;
}

// Each buffer has a spare byte, for a library that ends its output like a text.
void MarkRequest::FetchOutput(const PackageLibrary& library, ByteView prefix) {
    // Kept aside because the library may overwrite the field in the call below, and the trim
    // afterwards needs both numbers.
    const uint32_t size = m_record.outputSize;
    m_output.assign(prefix.begin(), prefix.end());
    m_prefixSize = prefix.size();
    // The buffer gets its full size before its address is taken, since growing it later could move
    // it. With a prefix of 10 bytes and a size of 1000 it holds 1011. If the library then reports
    // 800, it is cut to 810.
    m_output.resize(prefix.size() + size + 1);
    m_record.output = &m_output[prefix.size()];

    uint32_t footerSize = m_record.maskOutput && HasFooter() ? m_record.pattern.footerOutputSize : 0;
    // A footer of absurd size is dropped and the mark goes on without it.
    if (footerSize > kMaxRasterBytes) footerSize = 0;
    m_footer.assign(footerSize + 1, 0);
    if (footerSize > 0) m_record.pattern.footerOutput = m_footer.data();

    library.CreateSecurityPackageData(m_record);

    // The library may have used less than it asked for.
    m_output.resize(prefix.size() + std::min(size, m_record.outputSize));
    // The buffers may be moved out or replaced from here on, so the record keeps no pointer into
    // them.
    m_record.output = nullptr;
    if (footerSize > 0) {
        footerSize = std::min(footerSize, m_record.pattern.footerOutputSize);
        m_record.pattern.footerOutput = nullptr;
    }
    m_footer.resize(footerSize);
}

// Takes the whole buffer, so it suits only an output fetched without a prefix. The size comes from
// the record, which the next QuerySizes may change. With the prefix size at zero, LibraryOutput
// stays in range on the emptied buffer.
Raster MarkRequest::TakeRaster() {
    m_prefixSize = 0;
    return {{static_cast<int32_t>(m_record.outputWidth), static_cast<int32_t>(m_record.outputHeight)},
            std::exchange(m_output, {})};
}

Bytes MarkRequest::TakeFooter() { return std::exchange(m_footer, {}); }

// The wipe also takes the password out of a tracking payload.
void MarkRequest::UseForm(MarkKind form) {
    // The same form keeps its fields, which PrepareWithoutEntry relies on. Another form must start
    // from zeros, or it would read the old form's bytes as its own.
    if (form == m_form) return;
    SecureZeroMemory(&m_record, sizeof m_record);
    m_form = form;
    m_image = {};
    m_contentMask = {};
}

void MarkRequest::PreparePackageRecord(const RequestSource& source, MarkKind form, Ink ink) {
    UseForm(form);
    m_record.version = kRequestVersion;
    m_record.language = IsLanguage(source, Pdl::Qpdl) ? OutputLanguage::PostScript : OutputLanguage::PclXl;
    m_record.resolution = ResolutionRecord::Of(source.driver).X();
    m_record.printerClass = form == MarkKind::IDTracking ? 1 : PrinterClass(source);
    m_record.ink = PrintsInBlack(source.driver) ? Ink::Black : ink;
    DropContentMask();
}

void MarkRequest::PrepareWithoutEntry(const RequestSource& source, MarkKind form) {
    // The ink is copied into the argument before UseForm can wipe the record, so it outlives a
    // change of form.
    PreparePackageRecord(source, form, m_record.ink);
    m_record.mode = form == MarkKind::IDTracking ? PackageMode::Tracking : PackageMode::Pattern;
}

// Only the record lets go of the mask here. The pointer and all its sizes go together, so that no
// size is left to describe a null pointer.
void MarkRequest::DropContentMask() {
    m_record.contentBits = nullptr;
    m_record.contentSize = 0;
    m_record.contentPaddedWidth = m_record.contentPaddedHeight = 0;
    m_record.contentWidth = m_record.contentHeight = 0;
}
