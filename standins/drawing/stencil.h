// Drawing in one ink with GDI. The stand-ins' rasters all have their top row first.
#pragma once

#include <string>
#include <string_view>

#include "base/handles.h"
#include "formats/raster.h"
#include "host/package_request.h"

namespace standin {

constexpr int kPointsPerInch = 72;

struct Font {
    std::string face;
    int height;  // Pixels.
    StyleCode style = StyleCode::Regular;
    int angle = 0;  // Degrees, counterclockwise.

    UniqueFont Create() const;
    SIZE Measure(std::wstring_view text) const;
};

class Stencil {
public:
    // White. Throws when it cannot have that size.
    explicit Stencil(RasterSize size);

    HDC Context() const { return m_context.Get(); }
    // Its rows' padding is white.
    Raster Pixels() const;

    void Fill(const RECT& box, bool ink = true);
    // The frame lies outside the box.
    void Frame(const RECT& box, int thickness);
    // `at` lies on the baseline.
    void Write(std::wstring_view text, const Font& font, POINT at, Alignment alignment = Alignment::Left,
               bool ink = true);

private:
    RasterSize m_size;
    uint8_t* m_bits = nullptr;
    UniqueBitmap m_bitmap;
    MemoryDC m_context;
};

// What GDI needs to know of a raster; a negative height says that its top row comes first.
struct RasterInfo {
    RasterInfo(int width, int height) : header{sizeof header, width, height, 1, 1} {}
    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }

    BITMAPINFOHEADER header;
    RGBQUAD colors[2] = {{0, 0, 0}, {255, 255, 255}};
};

}  // namespace standin
