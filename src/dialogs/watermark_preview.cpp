#include "dialogs/watermark_preview.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/files.h"
#include "dialogs/watermark_layout.h"
#include "formats/text.h"
#include "host/language.h"
#include "module/patterns.h"
#include "module/watermark_image.h"

namespace {

constexpr int kEditorImageReduction = 15;
constexpr UINT kThaiCodePage = 874;
// Some ten times the page, for a damaged size. The memory that GDI takes for a paint grows with the square of
// the letters: about 2 GB for letters 16,000 pixels tall (30,000 points) at an angle, and more than 6 GB at
// 26,667 pixels, which the host's process may not survive.
constexpr LONG kTallestLetters = 2048;
constexpr DWORD kPaintWithBrush = 0x00FA0089;  // Destination OR brush.

// One line of the watermark, in the host's kind of text.
class TextLine {
public:
    TextLine() = default;
    TextLine(std::wstring_view text, bool ansi) : m_ansi(ansi), m_wide(text) {
        if (ansi) m_narrow = Narrow(text, ScriptCodePage(), kEntryTextOwner);
    }

    SIZE Measure(HDC context) const {
        SIZE extent{};
        if (Length() == 0) return extent;
        m_ansi ? GetTextExtentPoint32A(context, m_narrow.data(), Length(), &extent)
               : GetTextExtentPoint32W(context, m_wide.data(), Length(), &extent);
        return extent;
    }

    void Write(HDC context, POINT origin) const {
        if (Length() == 0) return;
        m_ansi ? TextOutA(context, origin.x, origin.y, m_narrow.data(), Length())
               : TextOutW(context, origin.x, origin.y, m_wide.data(), Length());
    }

private:
    int Length() const { return static_cast<int>(m_ansi ? m_narrow.size() : m_wide.size()); }

    bool m_ansi = false;
    std::wstring_view m_wide;
    std::string m_narrow;
};

RECT AreaOf(SIZE page) { return {0, 0, page.cx, page.cy}; }
POINT RoundedCentre(SIZE page) { return {(page.cx + 1) / 2, (page.cy + 1) / 2}; }

bool HasStyle(FontStyle style, FontStyle part) {
    return (static_cast<uint32_t>(style) & static_cast<uint32_t>(part)) != 0;
}

// Lightens the page with the brush: what is white in either ends white.
void PaintWith(HDC canvas, SIZE page, const UniqueBrush& brush) {
    if (!brush) return;
    const SelectedObject selection(canvas, brush.Get());
    PatBlt(canvas, 0, 0, page.cx, page.cy, kPaintWithBrush);
}

// A 1-bit bitmap that is set where the canvas is pure white.
UniqueBitmap MakeMask(HDC canvas, SIZE size) {
    UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const MemoryDC target(canvas);
    if (!mask || !target) return {};
    const SelectedObject selection(target.Get(), mask.Get());
    SetBkColor(canvas, kPaperWhite);
    BitBlt(target.Get(), 0, 0, size.cx, size.cy, canvas, 0, 0, SRCCOPY);
    return mask;
}

// The colours in which a mask arrives on the canvas.
void SetMaskColors(HDC canvas, COLORREF whereSet, COLORREF whereClear) {
    SetBkColor(canvas, whereSet);
    SetTextColor(canvas, whereClear);
    SetBkMode(canvas, OPAQUE);
}

void RepeatAsBricks(HDC target, SIZE page, HDC image, SIZE size) {
    for (const POINT centre : BrickGrid(RoundedCentre(page), size)) {
        BitBlt(target, centre.x - size.cx / 2, centre.y - size.cy / 2, size.cx, size.cy, image, 0, 0,
               SRCCOPY);
    }
}

void RepeatBitmapFile(HDC target, SIZE page, const std::wstring& path) {
    const UniqueBitmap image = LoadPictureFile(path);
    const MemoryDC source(target);
    if (!image || !source) return;
    const SelectedObject selection(source.Get(), image.Get());
    RepeatAsBricks(target, page, source.Get(), PictureSize(image.Get()));
}

void RepeatEditorImage(HDC target, SIZE page, const EditorImage& image, HWND owner) {
    const RasterSize full = image.QuerySize().value_or(RasterSize{});
    const SIZE size{full.width / kEditorImageReduction, full.height / kEditorImageReduction};
    const Canvas reduced(target, size);
    if (!reduced) return;
    FillSolid(reduced.Get(), reduced.Area(), GetSysColor(COLOR_BTNFACE));
    image.Draw(reduced.Get(), {size.cx, size.cy}, owner);
    RepeatAsBricks(target, page, reduced.Get(), size);
}

}  // namespace

CDrawPreview::CDrawPreview(const PreviewHost& host, const CSPKGSettings* settings, bool enabled)
    : m_host(host), m_settings(settings), m_enabled(enabled) {
    // The host keeps its custom papers in longer entries for a Vietnamese user interface.
    if (host.driver) {
        const bool vietnamese = PrimaryLanguage(host.driver->GetUILanguage()) == Language::Vietnamese;
        m_papers = LoadPaperInfo(*host.driver, host.job, vietnamese);
    }
}

void CDrawPreview::Draw(HDC paintContext, int controlId) const {
    if (!m_settings) return;
    PaintOverControl(m_host.window, paintContext, controlId,
                     [this](HDC canvas, SIZE page) { Render(canvas, page); });
}

void CDrawPreview::Render(HDC canvas, SIZE page) const {
    FillSolid(canvas, AreaOf(page), kPaperWhite);
    if (m_settings->Kind() != MarkKind::Watermark) return;
    const WatermarkType type = Watermark().type;
    if (type == WatermarkType::Image && FieldText(Watermark().imagePath).empty()) {
        DrawPatternBackground(canvas, page);
    } else if (m_enabled && type == WatermarkType::Image) {
        DrawImageWatermark(canvas, page);
    } else if (m_enabled && type == WatermarkType::Text) {
        DrawTextWatermark(canvas, page);
    }
}

void CDrawPreview::DrawPatternBackground(HDC canvas, SIZE page) const {
    FillSolid(canvas, AreaOf(page), Tints().fill);
    const UniqueBitmap pattern = LoadPicture(m_host.window, PatternBitmapId(ShownPattern()));
    PaintWith(canvas, page, UniqueBrush(CreatePatternBrush(pattern.Get())));
}

void CDrawPreview::DrawTextWatermark(HDC canvas, SIZE page) const {
    const LOGFONTA description = TextFont(canvas);
    const UniqueFont font(CreateFontIndirectA(&description));
    const SelectedObject selection(canvas, font.Get());
    std::array<TextLine, kWatermarkLines> lines;
    TextBlock::Extents extents;
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        lines[i] = TextLine(FieldText(Watermark().lineTexts[i]), m_host.IsAnsi());
        extents[i] = lines[i].Measure(canvas);
    }
    const TextBlock block(extents, Watermark().angle % 360);
    const bool onOwnPaper = m_host.job.DocumentPaper() == m_host.job.OutputPaper();
    const POINT pageCentre = onOwnPaper ? RoundedCentre(page) : POINT{page.cx / 2, page.cy / 2};

    const PreviewTints tints = Tints();
    FillSolid(canvas, AreaOf(page), tints.fill);
    SetTextColor(canvas, tints.ink);
    SetBkMode(canvas, TRANSPARENT);
    for (const POINT centre : BrickGrid(pageCentre, block.Measure(pageCentre))) {
        const TextBlock::Origins origins = block.LineOrigins(centre);
        for (size_t i = 0; i < kWatermarkLines; ++i) lines[i].Write(canvas, origins[i]);
    }
    TilePatternMask(canvas, page);
}

// The image is tinted after it is repeated, so that the work is bound by the page and not by the image.
// What the tint turns white, as red under cyan ink, is background like the paper around the image.
void CDrawPreview::DrawImageWatermark(HDC canvas, SIZE page) const {
    if (!RepeatImage(canvas, page)) return;
    const PreviewTints tints = Tints();
    PaintWith(canvas, page, UniqueBrush(CreateSolidBrush(tints.ink)));
    const UniqueBitmap background = MakeMask(canvas, page);
    SetMaskColors(canvas, tints.fill, kPaperWhite);
    DrawPicture(canvas, AreaOf(page), background.Get(), SRCAND);
    TilePatternMask(canvas, page);
}

// False when the image needs the editor and there is none. An image that does not load is just blank.
bool CDrawPreview::RepeatImage(HDC canvas, SIZE page) const {
    const std::wstring path = WatermarkImagePath(Watermark());
    // In any case of its letters, as the job reads it: the preview shows the image that prints.
    if (HasExtension(path, kBitmapExtension)) {
        RepeatBitmapFile(canvas, page, path);
        return true;
    }
    if (!m_host.driver) return false;
    const EditorImage image(*m_host.driver, path);
    if (!image.HasEditor()) return false;
    RepeatEditorImage(canvas, page, image, m_host.window);
    return true;
}

// Whitens the page wherever the pattern has no dot.
void CDrawPreview::TilePatternMask(HDC canvas, SIZE page) const {
    const UniqueBitmap pattern = LoadPatternPicture(m_host.window, m_host.driver, ShownPattern());
    // Through a canvas, since the picture's own colour table would change what white means.
    const Canvas tile(canvas, PictureSize(pattern.Get()));
    if (!tile) return;
    DrawPicture(tile.Get(), tile.Area(), pattern.Get());
    const UniqueBitmap mask = MakeMask(tile.Get(), PictureSize(pattern.Get()));
    SetMaskColors(canvas, kPaperWhite, RGB(0, 0, 0));
    PaintWith(canvas, page, UniqueBrush(CreatePatternBrush(mask.Get())));
}

LOGFONTA CDrawPreview::TextFont(HDC canvas) const {
    const SecurityWatermarkRecord& watermark = Watermark();
    const LANGID language = m_host.driver ? UiLanguage(*m_host.driver) : kEnglishUnitedStates;
    const LONG tenthsOfDegrees = static_cast<LONG>(watermark.angle % 360 * 10);
    LOGFONTA font{
        .lfHeight = std::max<LONG>(
            PreviewFontHeight(watermark.size, GetDeviceCaps(canvas, LOGPIXELSY), language), -kTallestLetters),
        .lfEscapement = tenthsOfDegrees,
        .lfOrientation = tenthsOfDegrees,
        .lfWeight = HasStyle(watermark.style, FontStyle::Bold) ? FW_BOLD : FW_NORMAL,
        .lfItalic = HasStyle(watermark.style, FontStyle::Italic),
        .lfCharSet = ScriptCodePage() == kThaiCodePage ? MenuFont().lfCharSet : BYTE{DEFAULT_CHARSET},
        .lfOutPrecision = OUT_TT_ONLY_PRECIS,
    };
    SetFieldText(font.lfFaceName, FieldText(watermark.face));
    return font;
}

// Without a printer there is no value that withholds the solid fill, and no folder that holds the tile.
Pattern CDrawPreview::ShownPattern() const {
    const PatternOffer offer = m_host.driver ? PatternOffer::Of(*m_host.driver) : PatternOffer{.solid = true};
    return offer.Printed(Watermark().pattern);
}

PreviewTints CDrawPreview::Tints() const {
    return PreviewTintsOf(ShownInk(Watermark().color.nameId, m_host.UI(), m_host.job));
}
