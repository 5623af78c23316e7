#include "formats/pattern_painter.h"

#include <algorithm>

#include "formats/tiling.h"

using namespace pclxl;

namespace {

constexpr int kPatternId = 1;
constexpr int kMaxBlockRows = 256;
constexpr uint8_t kFull = 0xFF;

}  // namespace

TileGrid TileGrid::Centered(RasterSize tile, RasterSize page) {
    const TilePhase down = CenteredPhase(page.height, tile.height);
    return {CenteredPhase(page.width, tile.width).first, down.first,
            down.tilesBefore % 2 ? Rows::FirstShifted : Rows::SecondShifted};
}

void PatternPainter::ClipToPage() {
    m_xl.UByte(Attr::ClipRegion, ClipRegion::Interior);
    m_xl.SInt16Box(Attr::BoundingBox, 0, 0, m_page.width, m_page.height).Op(Op::SetClipRectangle);
    Flush();
}

void PatternPainter::FillWhite(int left, int top, int right, int bottom, ColorSpace colorSpace) {
    m_xl.Op(Op::NewPath);
    if (colorSpace == ColorSpace::Rgb) {
        m_xl.UByteArray(Attr::RGBColor, RgbColor{kFull, kFull, kFull});
    } else {
        m_xl.UByte(Attr::GrayLevel, kFull);
    }
    m_xl.Op(Op::SetBrushSource);
    m_xl.UByte(Attr::NullPen, 0).Op(Op::SetPenSource);
    m_xl.UByte(Attr::ROP3, Rop3::Brush).Op(Op::SetROP);
    m_xl.SInt16Box(Attr::BoundingBox, left, top, right, bottom).Op(Op::Rectangle);
    Flush();
}

void PatternPainter::Paint(RasterView tile, const RgbColor& ink, const TileGrid& grid) {
    for (int firstRow = 0; firstRow < tile.size.height; firstRow += kMaxBlockRows) {
        // A fill leaves the colour space without a palette, and a printer refuses to define a pattern of
        // indexed pixels then: each block needs the palette again.
        SetInk(ink);
        const RasterSize block{tile.size.width, std::min(kMaxBlockRows, tile.size.height - firstRow)};
        DefinePattern({block, tile.bits.subspan(firstRow * block.Stride(), block.ByteCount())});
        FillWithBlock(tile.size, firstRow, block.height, grid);
    }
}

void PatternPainter::SetInk(const RgbColor& ink) {
    const std::array palette{ink[0], ink[1], ink[2], kFull, kFull, kFull};
    m_xl.Op(Op::NewPath);
    m_xl.UByte(Attr::ColorSpace, ColorSpace::Rgb).UByte(Attr::PaletteDepth, ColorDepth::EightBit);
    m_xl.UByteArray(Attr::PaletteData, palette).Op(Op::SetColorSpace);
    m_xl.UByte(Attr::TxMode, TxMode::Transparent).Op(Op::SetSourceTxMode);
    m_xl.UByte(Attr::TxMode, TxMode::Transparent).Op(Op::SetPaintTxMode);
    m_xl.UByte(Attr::ROP3, Rop3::BrushAndPage).Op(Op::SetROP);
    Flush();
}

void PatternPainter::DefinePattern(RasterView block) {
    const auto [width, height] = block.size;
    m_xl.UByte(Attr::ColorDepth, ColorDepth::OneBit).UByte(Attr::ColorMapping, ColorMapping::IndexedPixel);
    m_xl.UInt16(Attr::SourceWidth, width).UInt16(Attr::SourceHeight, height);
    m_xl.UInt16Pair(Attr::DestinationSize, width, height).SInt16(Attr::PatternDefineID, kPatternId);
    m_xl.UByte(Attr::PatternPersistence, PatternPersistence::Temporary).Op(Op::BeginRastPattern);
    m_xl.UByte(Attr::CompressMode, CompressMode::None).UInt16(Attr::StartLine, 0);
    m_xl.UInt16(Attr::BlockHeight, height).Op(Op::ReadRastPattern).DataLength(block.bits.size());
    Flush();
    m_sink(block.bits);
    m_xl.Op(Op::EndRastPattern);
    Flush();
}

void PatternPainter::FillWithBlock(RasterSize tile, int firstRow, int rowCount, const TileGrid& grid) {
    const bool isBricks = grid.rows != TileGrid::Rows::Aligned;
    if (!isBricks && rowCount == tile.height) return FillWithPattern(grid.left, grid.top, 0, m_page.height);

    bool shifted = grid.rows == TileGrid::Rows::FirstShifted;
    for (int y = grid.top + firstRow; y < m_page.height; y += tile.height) {
        const int x = shifted ? grid.left - tile.width / 2 : grid.left;
        if (y + rowCount >= 0) FillWithPattern(x, y, y, std::min(y + rowCount, m_page.height));
        shifted = isBricks && !shifted;
    }
}

void PatternPainter::FillWithPattern(int originX, int originY, int top, int bottom) {
    m_xl.SInt16(Attr::PatternSelectID, kPatternId).SInt16Pair(Attr::PatternOrigin, originX, originY);
    m_xl.Op(Op::SetBrushSource);
    m_xl.UByte(Attr::ColorSpace, ColorSpace::Rgb).Op(Op::SetColorSpace);
    m_xl.UByte(Attr::NullPen, 0).Op(Op::SetPenSource);
    m_xl.SInt16Box(Attr::BoundingBox, 0, top, m_page.width, bottom).Op(Op::Rectangle);
    Flush();
}
