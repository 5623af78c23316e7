#include "drawing/stencil.h"

#include <stdexcept>

#include "formats/text.h"

namespace standin {

UniqueFont Font::Create() const {
    const bool bold = style == StyleCode::Bold || style == StyleCode::BoldItalic;
    LOGFONTA font{.lfHeight = -std::max(height, 1),
                  .lfEscapement = angle * 10,
                  .lfOrientation = angle * 10,
                  .lfWeight = bold ? FW_BOLD : FW_NORMAL,
                  .lfItalic = style == StyleCode::Italic || style == StyleCode::BoldItalic,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfOutPrecision = OUT_TT_ONLY_PRECIS,
                  .lfQuality = NONANTIALIASED_QUALITY};
    SetFieldText(font.lfFaceName, face);
    return UniqueFont(CreateFontIndirectA(&font));
}

SIZE Font::Measure(std::wstring_view text) const {
    const MemoryDC context;
    const UniqueFont font = Font{face, height, style}.Create();
    const SelectedObject selection(context.Get(), font.Get());
    SIZE extent{};
    GetTextExtentPoint32W(context.Get(), text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

Stencil::Stencil(RasterSize size) : m_size(size) {
    if (size.IsSound()) {
        m_bitmap.Reset(CreateDIBSection(nullptr, RasterInfo(size.width, -size.height).Get(), DIB_RGB_COLORS,
                                        reinterpret_cast<void**>(&m_bits), nullptr, 0));
    }
    if (!m_bitmap) throw std::runtime_error("cannot draw at that size");
    std::fill_n(m_bits, size.ByteCount(), 0xFF);
    SelectObject(Context(), m_bitmap.Get());
    SetBkMode(Context(), TRANSPARENT);
}

Raster Stencil::Pixels() const {
    GdiFlush();
    return {m_size, Bytes(m_bits, m_bits + m_size.ByteCount())};
}

void Stencil::Fill(const RECT& box, bool ink) {
    FillRect(Context(), &box, static_cast<HBRUSH>(GetStockObject(ink ? BLACK_BRUSH : WHITE_BRUSH)));
}

void Stencil::Frame(const RECT& box, int thickness) {
    RECT outer = box;
    InflateRect(&outer, thickness, thickness);
    Fill(outer);
    Fill(box, false);
}

void Stencil::Write(std::wstring_view text, const Font& font, POINT at, Alignment alignment, bool ink) {
    const UniqueFont handle = font.Create();
    const SelectedObject selection(Context(), handle.Get());
    const UINT side = alignment == Alignment::Center  ? TA_CENTER
                      : alignment == Alignment::Right ? TA_RIGHT
                                                      : TA_LEFT;
    const UINT previousAlignment = SetTextAlign(Context(), TA_BASELINE | side);
    const COLORREF previousColor = SetTextColor(Context(), ink ? RGB(0, 0, 0) : RGB(255, 255, 255));
    TextOutW(Context(), at.x, at.y, text.data(), static_cast<int>(text.size()));
    SetTextColor(Context(), previousColor);
    SetTextAlign(Context(), previousAlignment);
}

}  // namespace standin
