// Where a rendered page has content, as the tracking library wants to know it: 1 is white.
#pragma once

#include "formats/raster.h"

// The host's picture of the page. At 24 and 8 bits a pixel its rows have no padding.
struct PageImage {
    RasterSize size;
    unsigned bitsPerPixel;
    const uint8_t* pixels;
    size_t byteCount;  // Counts for the other depths only, which are taken to be masks already.
};

// In the image's row order, with white rows behind them up to a multiple of 32. The size must be sound, or
// have a side of 0, which makes a mask of no bytes.
// `mask` keeps its memory from page to page.
void MakeContentMask(const PageImage& image, Raster& mask);
