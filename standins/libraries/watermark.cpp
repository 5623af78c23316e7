/*
 * Draws a watermark as a 1-bit mask in which a cleared bit is ink. The constructor loads the
 * background pattern and measures the text or image at full size; TileSize then finds a tile that
 * the pattern fills evenly, and Draw makes a mask of that or another size. Draw renders the figure
 * as a plain stencil and uses it to choose, dot by dot, between a light tone outside and a darker
 * one inside. Both tones come from the same pattern and dot screen, so they differ only in level.
 */
#include "libraries/watermark.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "formats/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name.

namespace standin {
namespace {

constexpr int kPatternSide = 16;
// At 600 dpi a pattern pixel becomes a cell of 8 by 8 dots, and the pattern repeats every 16 * 8 =
// 128 dots.
constexpr int kCellsPerInch = 75;
constexpr uint32_t kGuardTile = 21;
constexpr uint32_t kSampleOfCustomTile = 14;
constexpr uint32_t kUsualPrinterShading = 5;
constexpr int kLargestTextSize = 1000;
constexpr double kLargestFigure = 0.9;  // Of its tile.

// A tone is the number of dots that it inks of these 64.
constexpr uint8_t kScreen[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},  //
                                   {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},  //
                                   {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},  //
                                   {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

// The result is from 1 to 16. With shading 0 and no printer shading it is 4 * 0 + 5 - 1 = 4; the
// lowest settings would give 0 and are raised to 1, so that the pattern does not vanish.
int ShadingLevel(const PatternForm& form) {
    const uint32_t printer = form.printerShading ? std::min(form.printerShading, 9u) : kUsualPrinterShading;
    return std::max(static_cast<int>(4 * std::min(form.shading, 2u) + printer) - 1, 1);
}

// From 4 for contrast 0 or 1 to 28 for 9 and above. With the highest shading that makes 44 of 64
// dots, so even the darkest tone is not solid.
int ContrastLevel(uint32_t contrast) { return 1 + 3 * static_cast<int>(std::clamp(contrast, 1u, 9u)); }

// The module lays a custom tile over a solid mask itself, and a sample shows another in its place. Its size
// call names those two, and the fill call has to give as many bytes.
uint32_t TileOf(const SecurityPackageRecord& request) {
    const PatternForm& form = request.pattern;
    // Comes before the tile code is looked at, so a guard pattern has its own tile whatever the
    // form says.
    if (request.mode == PackageMode::GuardPattern) return kGuardTile;
    if (form.patternCode != PatternForm::kCustomTile) return form.patternCode;
    return form.calibration ? kSampleOfCustomTile : PatternForm::kNoPattern;
}

// All ink for a tile that there is not.
Raster LoadPattern(uint32_t tile) {
    constexpr RasterSize kSize{kPatternSide, kPatternSide};
    Raster pattern{kSize, Bytes(kSize.ByteCount())};
    if (tile == PatternForm::kNoPattern || tile > kGuardTile) return pattern;
    // The tiles are resources of the library that holds this code, not of the program that loaded
    // it, hence the module's own base address.
    const UniqueBitmap bitmap(static_cast<HBITMAP>(LoadImageA(
        reinterpret_cast<HMODULE>(&__ImageBase), MAKEINTRESOURCEA(tile), IMAGE_BITMAP, 0, 0, LR_MONOCHROME)));
    // The negative height asks for the top row first, the order in which DrawTone reads the rows.
    // A bitmap that did not load ends here too, as no rows are copied from it.
    if (!GetDIBits(MemoryDC().Get(), bitmap.Get(), 0, kSize.height, pattern.bits.data(),
                   RasterInfo(kSize.width, -kSize.height).Get(), DIB_RGB_COLORS)) {
        throw std::runtime_error("cannot load the pattern");
    }
    return pattern;
}

// The views point into the form, which has to outlive them. Empty lines are left out, so the
// others close up. For an image outside a sample the list is empty, and that is how DrawFigure
// knows to draw the image.
std::vector<std::wstring_view> LinesOf(const PatternForm& form) {
    // A sample comes without the image.
    if (form.hasImage && form.calibration) return {L"IMAGE"};
    std::vector<std::wstring_view> lines;
    for (const auto& line : form.lines) {
        if (!form.hasImage && line[0]) lines.push_back(FieldText(line));
    }
    return lines;
}

RasterView ImageOf(const PatternForm& form) {
    if (!form.hasImage || !form.imageBits) return {};
    return {{static_cast<int>(form.imageWidth), static_cast<int>(form.imageHeight)},
            {form.imageBits, form.imageSize}};
}

double Radians(const Font& font) { return font.angle * std::numbers::pi / 180; }

}  // namespace

// MeasureFigure reads the form, the resolution and the lines, so m_figure has to stay declared
// after them in the class.
Watermark::Watermark(const SecurityPackageRecord& request, int resolution)
    : m_form(request.pattern),
      m_resolution(resolution),
      m_cell(std::max(resolution / kCellsPerInch, 1)),
      m_pattern(LoadPattern(TileOf(request))),
      m_lines(LinesOf(m_form)),
      m_figure(MeasureFigure()) {}

// Sides are whole periods of the pattern, so that repeated tiles join without a seam. Across, the
// step is two periods, so that half a tile, by which rows of tiles may be shifted, is whole
// periods as well. At 600 dpi a figure 1000 dots wide needs 1000 / 0.9 = 1111, which gives 5 steps
// of 256, or 1280. A limit of 1100 cuts that to 1024, and DrawFigure shrinks the figure to suit.
RasterSize Watermark::TileSize(RasterSize limit) const {
    const auto fit = [](int figure, int step, int most) {
        const int steps = static_cast<int>(figure / kLargestFigure) / step + 1;
        return std::min(steps, most / step) * step;
    };
    const int period = kPatternSide * m_cell;
    return {fit(m_figure.cx, 2 * period, limit.width), fit(m_figure.cy, period, limit.height)};
}

Raster Watermark::Draw(RasterSize size, uint32_t contrast) const {
    Raster picture = DrawFigure(size);
    const Raster outside = DrawTone(size.width, 0);
    const Raster inside = DrawTone(size.width, ContrastLevel(contrast));
    for (int y = 0; y < size.height; ++y) {
        uint8_t* const row = picture.Canvas().Row(y).data();
        const uint8_t* const light = outside.View().Row(y % outside.size.height).data();
        const uint8_t* const dark = inside.View().Row(y % inside.size.height).data();
        // Where the figure's bit is set, the light tone shows; where it is cleared, the dark one
        // does, since its ink covers all of the light tone's ink. Figure F0, light EE and dark AA
        // give EA: the light E, then the dark A.
        for (size_t i = 0; i < size.Stride(); ++i) row[i] = light[i] & (row[i] | dark[i]);
    }
    return picture;
}

Font Watermark::TextFont(double scale) const {
    // Here the only text is the sample's word for a missing image, drawn an inch high before
    // scaling.
    if (m_form.hasImage) return {"Arial", static_cast<int>(m_resolution * scale), StyleCode::Bold};
    const double points = std::min<uint32_t>(m_form.textSize, kLargestTextSize);
    return {std::string(FieldText(m_form.face)),
            static_cast<int>(points * m_resolution / kPointsPerInch * scale), m_form.style,
            static_cast<int>(m_form.angle) % 360};
}

SIZE Watermark::MeasureFigure() const {
    if (const RasterView image = ImageOf(m_form); image.IsWhole())
        return {image.size.width, image.size.height};
    const Font font = TextFont(1);
    SIZE block{};
    for (const std::wstring_view line : m_lines) {
        const SIZE extent = font.Measure(line);
        block = {std::max(block.cx, extent.cx), block.cy + extent.cy};
    }
    // The upright box around the turned block. A block of 800 by 200 measures 200 by 800 at 90
    // degrees, and 707 each way at 45.
    const double across = std::abs(std::cos(Radians(font)));
    const double up = std::abs(std::sin(Radians(font)));
    return {std::lround(block.cx * across + block.cy * up), std::lround(block.cx * up + block.cy * across)};
}

Raster Watermark::DrawFigure(RasterSize size) const {
    Stencil stencil(size);
    // A figure without size, from a form with no text or an image that is not whole, leaves the
    // stencil blank. The test also guards the divisions below.
    if (m_figure.cx > 0 && m_figure.cy > 0) {
        // Shrinks the figure to nine tenths of the tile where it must, but never enlarges it.
        const double scale = std::min(
            {1.0, kLargestFigure * size.width / m_figure.cx, kLargestFigure * size.height / m_figure.cy});
        const POINT center{size.width / 2, size.height / 2};
        if (m_lines.empty()) {
            DrawImage(stencil, center, scale);
        } else {
            DrawLines(stencil, center, scale);
        }
    }
    return stencil.Pixels();
}

void Watermark::DrawLines(Stencil& stencil, POINT center, double scale) const {
    constexpr double kBaseline = 0.8;  // Of a line's height.
    const Font font = TextFont(scale);
    const double lineHeight = font.Measure(m_lines[0]).cy;
    // How far the first baseline lies below the centre: 0.3 of a line's height for one line; for
    // two lines -0.2, and then 0.8 for the second.
    double below = lineHeight * (kBaseline - static_cast<double>(m_lines.size()) / 2);
    for (const std::wstring_view line : m_lines) {
        // The step from line to line turns with the text: straight down at 0 degrees, to the right
        // at 90.
        const POINT at{center.x + std::lround(below * std::sin(Radians(font))),
                       center.y + std::lround(below * std::cos(Radians(font)))};
        stencil.Write(line, font, at, Alignment::Center);
        below += lineHeight;
    }
}

void Watermark::DrawImage(Stencil& stencil, POINT center, double scale) const {
    const RasterView image = ImageOf(m_form);
    const auto [width, height] = image.size;
    const SIZE shown{std::lround(width * scale), std::lround(height * scale)};
    StretchDIBits(stencil.Context(), center.x - shown.cx / 2, center.y - shown.cy / 2, shown.cx, shown.cy, 0,
                  0, width, height, image.bits.data(), RasterInfo(width, height).Get(), DIB_RGB_COLORS,
                  SRCCOPY);
}

// One period of the pattern's rows, with all of it darker by `extraLevel`.
Raster Watermark::DrawTone(int width, int extraLevel) const {
    // The height is a multiple of the screen's 8 rows as well as of the pattern, so Draw can
    // repeat these rows without a break in either.
    const RasterSize size{width, kPatternSide * m_cell};
    const int shading = ShadingLevel(m_form);
    Raster tone{size, Bytes(size.ByteCount(), 0xFF)};
    for (int y = 0; y < size.height; ++y) {
        const ByteView pattern = m_pattern.View().Row(y / m_cell);
        const std::span row = tone.Canvas().Row(y);
        for (int x = 0; x < width; ++x) {
            const int column = x / m_cell % kPatternSide;
            const bool white = pattern[column / 8] & 0x80 >> column % 8;
            // A level of n inks the n lowest entries of the screen, so a darker tone keeps each
            // dot of a lighter one, as Draw requires. With shading 4 and an extra level of 16,
            // white cells get 16 dots of 64 and the others 20.
            if (kScreen[y % 8][x % 8] < extraLevel + (white ? 0 : shading)) row[x / 8] &= ~(0x80 >> x % 8);
        }
    }
    return tone;
}

}  // namespace standin
