// Reading BMP files, which are outside input.
#pragma once

#include <optional>

#include "formats/raster.h"

// A 1-bit picture as its file holds it. The bits are borrowed, and run to the end of the file.
struct MonochromeBmp {
    RasterView pixels;
    bool topRowFirst;
    bool zeroIsWhite;

    // The bottom row first, and 1 for white.
    Raster ToRaster() const;
};

// Nothing for another depth, an empty or absurd size, or a file shorter than its headers or pixels.
std::optional<MonochromeBmp> ViewMonochromeBmp(ByteView file);
std::optional<Raster> ReadMonochromeBmp(ByteView file);

// Whether a BMP of any depth has a sound size, and its pixels where its headers say.
bool IsWholeBmp(ByteView file);
