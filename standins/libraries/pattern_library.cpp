// Stands in for the driver's pattern library. It draws what the request says, to be seen: the result is
// no protection against copying.
#include "drawing/encoders.h"
#include "formats/text.h"
#include "libraries/package_answer.h"
#include "libraries/watermark.h"

namespace standin {
namespace {

constexpr int kFooterSize = 12;  // Points, as are the next two.
constexpr int kFooterHeight = 24;
constexpr int kFooterIndent = 12;

void PaintFooter(pclxl::Writer& xl, const SecurityPackageRecord& request) {
    const PatternForm& form = request.pattern;
    const RasterSize page = PrintableSize(request);
    const int height = ToPixels(request, kFooterHeight);
    const int indent = ToPixels(request, kFooterIndent);
    const int x = form.footerAlignment == Alignment::Center  ? page.width / 2
                  : form.footerAlignment == Alignment::Right ? page.width - indent
                                                             : indent;
    Stencil footer({page.width, height});
    footer.Write(FieldText(form.footer),
                 {std::string(FieldText(form.face)), ToPixels(request, kFooterSize), form.style},
                 {x, height / 2}, form.footerAlignment);
    PaintImage(xl, footer.Pixels().View(), {0, page.height - height}, request.ink);
}

// Nothing here prints with these fonts. But the module removes them, and a printer warns of the removal of
// a font that it lacks, as it refuses one that it has already.
void DefineFont(pclxl::Writer& xl, const SecurityPackageRecord& request, const char* name) {
    DefineEmptyFont(xl, name, request.resolution);
}

void AnswerWithMask(SecurityPackageRecord& request, const Raster& tile) {
    PatternForm& form = request.pattern;
    pclxl::Writer footer;
    if (form.footer[0]) {
        DefineFont(footer, request, kFooterFont);
        PaintFooter(footer, request);
    }
    Deliver(footer.View(), request.output != nullptr, form.footerOutput, form.footerOutputSize);
    Deliver(request, tile);
}

void AnswerWithStream(SecurityPackageRecord& request, const Raster& tile) {
    if (request.language != OutputLanguage::PclXl) throw std::invalid_argument("pages come as PCL XL only");
    const PatternForm& form = request.pattern;
    pclxl::Writer xl;
    // The module never removes the fonts of a guard pattern.
    if (form.firstOutput && request.mode == PackageMode::Pattern) {
        DefineFont(xl, request, kTextFont);
        DefineFont(xl, request, kPatternFont);
        if (form.footer[0]) DefineFont(xl, request, kFooterFont);
    }
    PaintBricks(xl, tile.View(), PrintableSize(request), request.ink);
    if (form.footer[0]) PaintFooter(xl, request);
    Deliver(request, xl.View());
}

void AnswerPattern(SecurityPackageRecord& request) {
    if (request.mode != PackageMode::Pattern && request.mode != PackageMode::GuardPattern) {
        throw std::invalid_argument("not a pattern request");
    }
    if (request.pattern.calibration) return Deliver(request, DrawSamplePage(request));

    const Watermark watermark(request, static_cast<int>(request.resolution));
    const Raster tile = watermark.Draw(watermark.TileSize(LargestTile(request)), request.pattern.contrast);
    if (request.maskOutput) {
        AnswerWithMask(request, tile);
    } else {
        AnswerWithStream(request, tile);
    }
}

}  // namespace
}  // namespace standin

extern "C" __declspec(dllexport) void CreateSecurityPackageData(SecurityPackageRecord* request) {
    standin::Answer(*request, standin::AnswerPattern);
}
