// Paints a tile over a page as a PCL XL raster pattern, so that the printer does the repeating.
#pragma once

#include <array>
#include <functional>

#include "formats/pclxl.h"
#include "formats/raster.h"

using RgbColor = std::array<uint8_t, 3>;

// Where the tiles lie, in pixels from the top left corner of the printable area.
struct TileGrid {
    enum class Rows { Aligned, FirstShifted, SecondShifted };  // Every other row, by half a tile.

    int left;
    int top;
    Rows rows = Rows::Aligned;

    // Bricks, one of them in the centre of the page.
    static TileGrid Centered(RasterSize tile, RasterSize page);
};

// Each sequence goes to the sink in a call of its own.
class PatternPainter {
public:
    using Sink = std::function<void(ByteView)>;

    PatternPainter(RasterSize page, Sink sink) : m_page(page), m_sink(std::move(sink)) {}

    void ClipToPage();
    void FillWhite(int left, int top, int right, int bottom, pclxl::ColorSpace colorSpace);
    // The tile has its top row first. Its white pixels leave the page as it is.
    void Paint(RasterView tile, const RgbColor& ink, const TileGrid& grid);

private:
    void SetInk(const RgbColor& ink);
    void DefinePattern(RasterView block);
    void FillWithBlock(RasterSize tile, int firstRow, int rowCount, const TileGrid& grid);
    void FillWithPattern(int originX, int originY, int top, int bottom);
    void Flush() { m_sink(m_xl.Take()); }

    RasterSize m_page;
    Sink m_sink;
    pclxl::Writer m_xl;
};
