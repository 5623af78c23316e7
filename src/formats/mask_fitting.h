// Making a page mask from a library's output. A mask has its bottom row first. All sizes must be sound.
#pragma once

#include "formats/raster.h"

// The page's size; or, for an output of nearly that size, which serves as the mask, the output's own.
RasterSize FittedSize(RasterSize output, RasterSize page);

// Cuts the output (top row first) around its centre, or repeats it like bricks around the page's.
// An output of nearly the page's size is copied as it lies in memory. `mask` has the fitted size.
void FitToPage(RasterView output, RasterSize page, RasterCanvas mask);

// Repeats the tile (bottom row first) over the mask, which turns white wherever the tile is.
void TileBackgroundPattern(RasterView tile, RasterCanvas mask);
