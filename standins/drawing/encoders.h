// Rasters in the printers' languages. Only the ink is painted: what lies under the white stays.
#pragma once

#include <string>

#include "base/win32.h"
#include "formats/pclxl.h"
#include "formats/raster.h"
#include "host/package_request.h"

namespace standin {

// `at` is the raster's top left corner. A pixel is one unit of the session.
void PaintImage(pclxl::Writer& xl, RasterView image, POINT at, Ink ink);

// Covers the page like a brick wall, with one tile at its centre.
void PaintBricks(pclxl::Writer& xl, RasterView tile, RasterSize page, Ink ink);

// A bitmap font without characters.
void DefineEmptyFont(pclxl::Writer& xl, std::string_view name, uint16_t resolution);

// `at` is the raster's top left corner, in pixels from that of a page `pageHeight` pixels high.
std::string PostScriptImage(RasterView image, POINT at, Ink ink, int pageHeight, int resolution);

}  // namespace standin
