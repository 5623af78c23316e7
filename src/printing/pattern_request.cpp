// The pattern form of a request: a watermark's pattern with its text lines or its image.
#include "base/code_page.h"
#include "base/files.h"
#include "base/local_time.h"
#include "base/windows_version.h"
#include "formats/text.h"
#include "host/driver_values.h"
#include "host/job_records.h"
#include "module/colors.h"
#include "module/patterns.h"
#include "module/settings.h"
#include "module/watermark_image.h"
#include "printing/job_name.h"
#include "printing/mark_request.h"
#include "printing/messages.h"

namespace {

constexpr int kLineSize = std::size(PatternForm{}.footer);

Ink PatternInk(COLORREF color) {
    const UINT ink = PrintedInk(color).nameId;
    if (ink == kBlack.nameId) return Ink::Black;
    return ink == kCyan.nameId ? Ink::Cyan : Ink::Magenta;
}

// The library fills with solid ink where it is given no pattern, and so it draws the guard pattern too.
uint32_t PatternCode(CApiDriverObject& driver, Pattern stored) {
    const Pattern pattern = PatternOffer::Of(driver).Printed(stored);
    if (pattern < Pattern::Solid) return static_cast<uint32_t>(pattern) + 1;
    return pattern == Pattern::Custom ? PatternForm::kCustomTile : PatternForm::kNoPattern;
}

std::optional<StyleCode> StyleCodeOf(FontStyle style) {
    switch (style) {
        case FontStyle::Regular: return StyleCode::Regular;
        case FontStyle::Italic: return StyleCode::Italic;
        case FontStyle::Bold: return StyleCode::Bold;
        case FontStyle::BoldItalic: return StyleCode::BoldItalic;
    }
    return std::nullopt;
}

std::wstring Now(decltype(GetDateFormatA)* format) { return FormatNow(format, kLineSize); }

std::wstring JobNameLine(const RequestSource& source) {
    const std::optional<std::string_view> ownName = OwnJobName(*source.job);
    if (!ownName) return DocumentTitle(*source.job);
    return Widen(CutUtf8(source.jobName ? *source.jobName : *ownName, kLineSize - 1), CP_UTF8);
}

// A line of a kind that this version does not know goes out empty, as the page shows it: whatever an
// earlier request had there belongs to another entry, or another job.
std::wstring MakeWatermarkText(const RequestSource& source, InfoItemKind kind, std::wstring_view text) {
    const bool ansi = !GetWindowsVersion().isNT;
    switch (kind) {
        case InfoItemKind::None:
        case InfoItemKind::UserText: return TextForHost(source.driver, text);
        case InfoItemKind::ComputerName: return CSPKGSettings::GetComputerName(ansi);
        case InfoItemKind::MacAddress: return CSPKGSettings::GetMACAddress();
        case InfoItemKind::DateAndTime: return FormatNowWithTime(kLineSize);
        case InfoItemKind::UserName: return CSPKGSettings::GetUserName(ansi);
        case InfoItemKind::JobName: return source.job ? JobNameLine(source) : std::wstring(text);
        case InfoItemKind::Date: return Now(GetDateFormatA);
        case InfoItemKind::IpAddress:
            return CSPKGSettings(&source.driver, MarkKind::Watermark).GetIPAddress();
        case InfoItemKind::JobId:
            if (!source.job) return std::wstring(text);
            return std::to_wstring(static_cast<int32_t>(JobInfo::Of(*source.job).JobId()));
        case InfoItemKind::Time: return Now(GetTimeFormatA);
    }
    return {};
}

void SetTexts(PatternForm& form, const RequestSource& source, const SecurityWatermarkRecord& watermark) {
    std::wstring_view firstText;
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        SetFieldText(form.lines[i],
                     MakeWatermarkText(source, watermark.lineKinds[i], FieldText(watermark.lineTexts[i])));
        if (firstText.empty()) firstText = FieldText(form.lines[i]);
    }
    SetFieldText(form.footer, watermark.footer ? firstText : L"");
    form.footerAlignment = watermark.footerAlignment;
    SetFieldText(form.face, FieldText(watermark.face));
    form.textSize = watermark.size;
    form.angle = watermark.angle;
    form.style = StyleCodeOf(watermark.style).value_or(form.style);
}

void SetImage(PatternForm& form, const Raster& image) {
    form.imageBits = image.bits.empty() ? nullptr : image.bits.data();
    form.imageSize = image.bits.size();
    form.imageWidth = image.size.width;
    form.imagePaddedWidth = image.size.Stride() * 8;
    form.imageHeight = form.imagePaddedHeight = image.size.height;
}

// A watermark's image, the bottom row first; nothing when it cannot be had, which the user has been
// told of unless the file was left unread.
struct LoadedImage {
    std::optional<Raster> image;
    // Only the editor reads its files, and it is missing: nobody to tell, and nothing to replace.
    bool unread = false;
};

LoadedImage LoadWatermarkImage(CApiDriverObject& driver, const std::wstring& path) {
    const auto fail = [&](UINT textId) {
        ReportImageError(driver, textId);
        return LoadedImage{};
    };
    if (path.empty()) return fail(IDS_MSG_IMAGE_NAME_BLANK);
    if (!CanReadFile(path)) return fail(IDS_MSG_IMAGE_NOT_FOUND_ABORT);

    // The editor alone knows its format: even an empty file is its to judge.
    if (HasExtension(path, kEditorImageExtension)) {
        const EditorImage file(driver, path);
        if (!file.HasEditor()) return {.unread = true};
        std::optional<Raster> image = file.Rasterize(GetActiveWindow());
        if (!image) return fail(IDS_MSG_IMAGE_INVALID_ABORT);
        return {std::move(image)};
    }
    std::optional<Raster> image = HasExtension(path, kBitmapExtension) ? ReadBmpFile(path) : std::nullopt;
    if (!image) return fail(IDS_MSG_IMAGE_INVALID);
    return {std::move(image)};
}

}  // namespace

bool MarkRequest::FillWatermarkData(const RequestSource& source, const DeviceTuning& tuning,
                                    const SecurityWatermarkRecord& watermark) {
    const Ink ink = PatternInk(watermark.color.value);
    PreparePackageRecord(source, MarkKind::Watermark, ink);
    m_record.mode = watermark.pattern == Pattern::Guard ? PackageMode::GuardPattern : PackageMode::Pattern;
    m_record.maskOutput =
        !source.IsCalibration() && (watermark.overprint || DeviceEntry::Of(source.driver).ForcesOverprint());

    const bool isComplete = FillImageOrText(source, watermark);
    PatternForm& form = m_record.pattern;
    form.patternCode = PatternCode(source.driver, watermark.pattern);
    form.printerShading = tuning.ShadingOf(ink);
    form.shading = static_cast<uint32_t>(watermark.shading);
    // The library counts the levels from 1, as the user sees them.
    form.contrast = watermark.contrast + 1;
    form.calibration = source.IsCalibration();
    form.firstOutput = true;
    form.footerOutputSize = 0;
    return isComplete;
}

bool MarkRequest::FillImageOrText(const RequestSource& source, const SecurityWatermarkRecord& watermark) {
    PatternForm& form = m_record.pattern;
    LoadedImage loaded{Raster()};
    if (watermark.type == WatermarkType::Text) {
        form.hasImage = false;
        SetTexts(form, source, watermark);
    } else {
        form = {.style = StyleCode::Regular, .hasImage = true};
        if (!source.IsCalibration())
            loaded = LoadWatermarkImage(source.driver, WatermarkImagePath(watermark));
    }
    if (!loaded.unread) m_image = loaded.image ? std::move(*loaded.image) : Raster();
    SetImage(form, m_image);
    return loaded.image.has_value();
}
