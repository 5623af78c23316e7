// How the stand-in pattern library draws a watermark: the pattern in a light tone, and over it the
// figure, text or image, in a tone that darkens with the contrast.
#pragma once

#include <vector>

#include "drawing/stencil.h"

namespace standin {

class Watermark {
public:
    // Borrows the request.
    Watermark(const SecurityPackageRecord& request, int resolution);

    // Room for the figure, but no more than `limit`. Tiles of this size join without a seam, also when
    // their rows are shifted by half a tile.
    RasterSize TileSize(RasterSize limit) const;

    // The figure stands at the centre, made smaller where it would not fit.
    Raster Draw(RasterSize size, uint32_t contrast) const;

private:
    Font TextFont(double scale) const;
    SIZE MeasureFigure() const;
    Raster DrawFigure(RasterSize size) const;
    void DrawLines(Stencil& stencil, POINT center, double scale) const;
    void DrawImage(Stencil& stencil, POINT center, double scale) const;
    Raster DrawTone(int width, int extraLevel) const;

    const PatternForm& m_form;
    int m_resolution;
    int m_cell;  // The side of one of the pattern's pixels.
    Raster m_pattern;
    std::vector<std::wstring_view> m_lines;
    SIZE m_figure;  // At its full size, turned by its angle.
};

// The calibration sample, in the language of the request.
Bytes DrawSamplePage(const SecurityPackageRecord& request);

}  // namespace standin
