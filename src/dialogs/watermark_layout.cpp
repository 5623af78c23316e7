/*
 * Works out, in pixels, where the preview's text and its repeats go. TextBlock turns the upright
 * extents of three lines into rotated sizes and offsets once, when it is built. Measure then gives
 * the size of the whole block, BrickGrid spreads centres for that size over the page, and
 * LineOrigins gives the points to write at for each centre.
 */
#include "dialogs/watermark_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/language.h"

namespace {

constexpr int kBrickGap = 20;
constexpr int kLineLead = 15;
constexpr int kSmallestFont = 3;
constexpr double kPreviewScale = 0.4;

// How many steps back from the centre it takes for a block to reach the edge.
int StepsToEdge(int centre, int step) { return std::max(centre - step / 2 + step - 1, 0) / step; }

POINT Truncated(double x, double y) { return {static_cast<LONG>(x), static_cast<LONG>(y)}; }

}  // namespace

std::vector<POINT> BrickGrid(POINT centre, SIZE block) {
    // The gap also keeps the divisor in StepsToEdge above zero when the block is empty.
    const SIZE step{block.cx + kBrickGap, block.cy + kBrickGap};
    const int rowsAbove = StepsToEdge(centre.y, step.cy);
    // With a centre at 100 and a block 60 wide, the step is 80 and (100 - 40 + 79) / 80 gives one
    // column to the left, centred at 20.
    const int columnsLeft = StepsToEdge(centre.x, step.cx);
    // Shifted rows would end short of the right edge.
    const int columnsRight = rowsAbove > 0 ? columnsLeft + 1 : columnsLeft;

    std::vector<POINT> centres;
    for (int row = -rowsAbove; row <= rowsAbove; ++row) {
        // Odd rows move left by half a step. The remainder is -1 for odd rows above the centre,
        // hence the test against 0 and not 1.
        const int shift = row % 2 != 0 ? step.cx / 2 : 0;
        for (int column = -columnsLeft; column <= columnsRight; ++column) {
            centres.push_back({centre.x + column * step.cx - shift, centre.y + row * step.cy});
        }
    }
    return centres;
}

int PreviewFontHeight(uint32_t points, int pixelsPerInch, LANGID language) {
    // MulDiv answers -1 when the height overflows, which leaves a positive height of 1.
    int height = -MulDiv(static_cast<int>(points * kPreviewScale), pixelsPerInch, 72);
    // GDI reads a height of 0 as a request for its default size, so tiny sizes must not stay at 0.
    if (height == 0) height = -1;
    if (height == -1 || height == -2) height = -kSmallestFont;
    // 72 points at 96 pixels per inch become 28, then -37, and -30 for Finnish. The reduction
    // comes after the minimum, so -3 becomes -2.
    return PrimaryLanguage(language) == Language::Finnish ? height * 5 / 6 : height;
}

TextBlock::TextBlock(const Extents& extents, unsigned degrees) {
    const double angle = degrees / 180.0 * std::numbers::pi;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    int lineHeight = 0;
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        const double width = extents[i].cx;
        const double height = extents[i].cy;
        m_lines[i].extent = {std::abs(width * cosine) + std::abs(height * sine),
                             std::abs(width * sine) + std::abs(height * cosine)};
        // Half the width and height, turned about the line's centre. A line of 100 by 20 gets
        // (-49.5, -9.5) upright and (-9.5, 50.5) at 90 degrees, where it reads upwards.
        m_lines[i].offset = {-width / 2 * cosine - height / 2 * sine + 0.5,
                             width / 2 * sine - height / 2 * cosine + 0.5};
        // The first line with a height sets the spacing for all.
        if (lineHeight == 0) lineHeight = extents[i].cy;
    }
    const int distance = lineHeight / 2 + kLineLead;
    m_spacing = {distance * sine + 0.5, distance * cosine + 0.5};
    m_closesGap = extents[1].cx == 0 && !m_lines[2].IsEmpty();
}

TextBlock::Origins TextBlock::LineOrigins(POINT centre) const {
    Origins origins;
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        const double linesFromCentre = static_cast<double>(i) - 1;
        origins[i] = Truncated(centre.x + linesFromCentre * m_spacing.x + m_lines[i].offset.x,
                               centre.y + linesFromCentre * m_spacing.y + m_lines[i].offset.y);
    }
    // Both points move back by one spacing, so the third line lands where the empty second would
    // be.
    if (m_closesGap) origins[2] = Truncated(origins[2].x - m_spacing.x, origins[2].y - m_spacing.y);
    return origins;
}

SIZE TextBlock::Measure(POINT centre) const {
    const Origins origins = LineOrigins(centre);
    std::optional<RECT> box;
    for (size_t i = 0; i < kWatermarkLines; ++i) {
        if (m_lines[i].IsEmpty()) continue;
        const POINT start = origins[i];
        const POINT end = Truncated(start.x + m_lines[i].extent.x, start.y + m_lines[i].extent.y);
        // Starting from the first line with text keeps the point (0, 0) out of the box.
        if (!box) box = RECT{start.x, start.y, end.x, end.y};
        box = RECT{std::min(box->left, start.x), std::min(box->top, start.y), std::max(box->right, end.x),
                   std::max(box->bottom, end.y)};
    }
    return box ? SIZE{box->right - box->left, box->bottom - box->top} : SIZE{};
}
