// The calibration sample: the block's texts and rules in black, and the watermark at each contrast.
#include "drawing/encoders.h"
#include "libraries/package_answer.h"
#include "libraries/watermark.h"

namespace standin {
namespace {

// The session that the module opens has these units and this origin, whatever the job's resolution.
constexpr int kResolution = 600;
// In pixels. Place takes it off each position and the canvas loses it on all four sides, so what
// is drawn at (0, 0) lies 100 pixels into the paper.
constexpr int kOrigin = 100;

constexpr int kRuleThickness = 4;
constexpr int kFrameThickness = 20;

// Its position is in pixels from the session's origin.
struct Layer {
    Raster pixels;
    POINT at;
    Ink ink;
};

int Pixels(int points) { return MulDiv(points, kResolution, kPointsPerInch); }

// Keeps references to the request and its texts, so both must outlive it, and the texts must not
// be null. m_black is sized from m_paper and has to stay declared after it.
class SamplePage {
public:
    explicit SamplePage(const SecurityPackageRecord& request)
        : m_request(request),
          m_block(*request.pattern.calibrationTexts),
          m_paper{Scaled(request.physicalWidth), Scaled(request.physicalHeight)},
          m_black({m_paper.width - 2 * kOrigin, m_paper.height - 2 * kOrigin}) {}

    int PaperHeight() const { return m_paper.height; }

    std::vector<Layer> Draw() {
        // The rules go first: DrawTexts writes the title without ink, to stand out from the bar
        // that is filled here.
        DrawRules();
        DrawTexts();
        std::vector<Layer> layers{{m_black.Pixels(), {}, Ink::Black}};
        // Built for the session's resolution and not the request's, as the squares are measured in
        // the session's pixels.
        const Watermark watermark(m_request, kResolution);
        for (const auto& square : m_block.squares) {
            const RECT box = Place(square.box);
            const RasterSize size{box.right - box.left, box.bottom - box.top};
            if (!size.IsSound()) continue;
            layers.push_back({watermark.Draw(size, square.contrast), {box.left, box.top}, m_request.ink});
        }
        return layers;
    }

private:
    // From the job's pixels to the session's: 10200 at 1200 dpi become 5100.
    int Scaled(uint32_t length) const {
        return MulDiv(static_cast<int>(length), kResolution, static_cast<int>(m_request.resolution));
    }
    // The block counts y upwards from the bottom of the paper, the canvas downwards. On paper 6600
    // pixels high, a y that comes to 600 pixels lands at 6600 - 600 - 100 = 5900.
    POINT Place(int x, int y) const { return {Pixels(x) - kOrigin, m_paper.height - Pixels(y) - kOrigin}; }
    // Since y is turned over, the result has a positive height only if the box's top has the
    // larger y.
    RECT Place(const PackageBox& box) const {
        const POINT first = Place(box.left, box.top);
        const POINT last = Place(box.right, box.bottom);
        return {first.x, first.y, last.x, last.y};
    }

    void DrawRules() {
        m_black.Fill(Place(m_block.titleBar));
        // Inside its square: those on the left touch the edge of what can be printed.
        RECT selection = Place(m_block.selectionFrame);
        InflateRect(&selection, -kFrameThickness, -kFrameThickness);
        m_black.Frame(selection, kFrameThickness);
        for (const auto& line : {m_block.lineAboveHeading, m_block.lineBelowHeading, m_block.closingLine}) {
            RECT rule = Place({line.x1, line.x2, line.y1, line.y2});
            // A level line has equal y values and so gives a box without height; this gives it its
            // thickness, downwards.
            rule.bottom += kRuleThickness;
            m_black.Fill(rule);
        }
    }

    void DrawTexts() {
        Write(m_block.title, false);
        for (const auto& text :
             {m_block.product, m_block.printerName, m_block.date, m_block.version, m_block.explanation[0],
              m_block.explanation[1], m_block.settingsHeading, m_block.selectionLabel}) {
            Write(text);
        }
        for (const auto& setting : {m_block.color, m_block.pattern, m_block.shading}) {
            Write(setting.label);
            Write(setting.value);
        }
        for (const auto& square : m_block.squares) {
            Write({square.label, square.labelX, square.labelY, square.labelSize, square.labelStyle});
        }
    }

    void Write(const CalibrationTextBlock::Text& text, bool ink = true) {
        if (!text.text) return;
        const Font font{m_block.face ? m_block.face : "", Pixels(text.size), text.style};
        // The block names the bottom of the line, where the descenders end.
        POINT at = Place(text.x, text.y);
        // An eighth of the height is taken as the descenders' share: a font 200 pixels high moves
        // up by 25.
        at.y -= font.height / 8;
        m_black.Write(text.text, font, at, text.alignment, ink);
    }

    const SecurityPackageRecord& m_request;
    const CalibrationTextBlock& m_block;
    RasterSize m_paper;
    Stencil m_black;
};

}  // namespace

Bytes DrawSamplePage(const SecurityPackageRecord& request) {
    // Must come before the page is made, as SamplePage binds a reference to what this pointer
    // names.
    if (!request.pattern.calibrationTexts) throw std::invalid_argument("a sample needs its texts");
    SamplePage page(request);
    pclxl::Writer output;
    for (const auto& [pixels, at, ink] : page.Draw()) {
        if (request.language == OutputLanguage::PostScript) {
            // A layer's position counts from the session's origin, but PostScriptImage is given
            // one on the paper, so the origin is added again: 5900 becomes 6000.
            const POINT onPaper{at.x + kOrigin, at.y + kOrigin};
            output.Raw(
                AsBytes(PostScriptImage(pixels.View(), onPaper, ink, page.PaperHeight(), kResolution)));
        } else {
            PaintImage(output, pixels.View(), at, ink);
        }
    }
    return output.Take();
}

}  // namespace standin
