// Reading BMP files, which are outside input.
#pragma once

#include <optional>

#include "formats/raster.h"

// The bottom row first and 1 for white, whichever way the file has them; the bits run to the end of the file.
// Nothing for another depth, an empty or absurd size, or a file shorter than its headers or pixels.
std::optional<Raster> ReadMonochromeBmp(ByteView file);

// Whether a BMP of any depth is as long as its headers say.
bool IsWholeBmp(ByteView file);
