// Reading BMP files, which are outside input.
#pragma once

#include <optional>

#include "formats/raster.h"

struct MonochromeBmp {
    // The bottom row first, whichever way the file has them. The bits run to the end of the file.
    Raster pixels;
    // The bits are the file's, so its colour table may give them the opposite of our meaning.
    bool zeroIsWhite;
};

// Nothing for another depth, an empty or absurd size, or a file shorter than its headers or pixels.
std::optional<MonochromeBmp> ReadMonochromeBmp(ByteView file);

// Whether a BMP of any depth is as long as its headers say.
bool IsWholeBmp(ByteView file);
