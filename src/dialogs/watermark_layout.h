// Where the watermark preview puts things: the lines of a text block, and the blocks on the page.
#pragma once

#include <array>
#include <vector>

#include "module/records.h"

// The centres of blocks laid like bricks, row by row from the top. One lies at `centre`, and they reach
// past the page's left and top edges, and as far the other way.
std::vector<POINT> BrickGrid(POINT centre, SIZE block);

// A LOGFONT's height for the watermark's size in points.
int PreviewFontHeight(uint32_t points, int pixelsPerInch, LANGID language);

// The lines of a watermark, centred above one another and turned together.
class TextBlock {
public:
    using Extents = std::array<SIZE, kWatermarkLines>;
    using Origins = std::array<POINT, kWatermarkLines>;

    // The extents are those of the upright lines, and zero for an empty one.
    TextBlock(const Extents& extents, unsigned degrees);

    // Where to write each line for a block around `centre`.
    Origins LineOrigins(POINT centre) const;
    SIZE Measure(POINT centre) const;

private:
    struct Vector {
        double x, y;
    };
    struct Line {
        Vector extent;  // As turned.
        Vector offset;  // From the line's centre to its origin.

        bool IsEmpty() const { return extent.x == 0; }
    };

    std::array<Line, kWatermarkLines> m_lines{};
    Vector m_spacing{};
    bool m_closesGap = false;  // The third line takes the place of an empty second one.
};
