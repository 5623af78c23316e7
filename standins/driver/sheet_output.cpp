/*
 * Turns printed sheets into a PCL XL job or into a picture. Both combine the document's content
 * with the masks that the module put out before and after it. The job keeps that order and also
 * carries the module's own stream data, while the picture multiplies the inks row by row and
 * averages blocks of dots into pixels.
 */
#include "driver/sheet_output.h"

#include "drawing/encoders.h"
#include "formats/text.h"

namespace standin {
namespace {

using namespace pclxl;

constexpr char kUniversalExit[] = "\x1B%-12345X";
constexpr int kTenthsPerInch = 254;

Ink InkOf(COLORREF color) {
    switch (color) {
        case RGB(0, 255, 255): return Ink::Cyan;
        case RGB(255, 0, 255): return Ink::Magenta;
        case RGB(255, 255, 0): return Ink::Yellow;
        // Any other colour is printed in black.
        default: return Ink::Black;
    }
}

// Masks store the bottom row first, while the image painter and ComposeRow count rows from the
// top.
Raster TopRowFirst(const DrawnMask& mask) {
    const RasterView source{{mask.width, mask.height}, mask.bits};
    Raster flipped{source.size, Bytes(mask.bits.size())};
    for (int y = 0; y < mask.height; ++y) {
        std::ranges::copy(source.Row(mask.height - 1 - y), flipped.Canvas().Row(y).begin());
    }
    return flipped;
}

// The module leaves the graphics state as its output needed it.
void AddModuleOutput(Writer& xl, const JobOutput& output) {
    for (const DrawnMask& mask : output.masks) {
        if (!mask.bits.empty()) PaintImage(xl, TopRowFirst(mask).View(), {}, InkOf(mask.ink));
    }
    // The push and pop confine the module's changes of state to its own output. Without them,
    // whatever is painted next would inherit its settings.
    if (!output.writes.empty()) xl.Op(Op::PushGS).Raw(output.Stream()).Op(Op::PopGS);
}

void BeginSheet(Writer& xl, const Sheet& sheet, int resolution) {
    // The media size names the short edge first, and the orientation is given separately. At 600
    // dots an inch, paper of 7016 x 4960 becomes 2100 x 2970 tenths of a millimetre, in landscape.
    const auto [shortEdge, longEdge] = std::minmax(sheet.paper.cx, sheet.paper.cy);
    xl.UByte(Attr::Orientation,
             sheet.paper.cx > sheet.paper.cy ? Orientation::Landscape : Orientation::Portrait)
        .UInt16Pair(Attr::CustomMediaSize, MulDiv(shortEdge, kTenthsPerInch, resolution),
                    MulDiv(longEdge, kTenthsPerInch, resolution))
        .UByte(Attr::CustomMediaSizeUnits, Measure::TenthsOfMillimeter)
        .Op(Op::BeginPage);
    // From here on, positions count from the corner of the printable area, as the pages' places
    // do.
    xl.SInt16Pair(Attr::PageOrigin, sheet.origin.x, sheet.origin.y).Op(Op::SetPageOrigin);
    // The module's white fills name a colour in the space that the printer has set.
    xl.UByte(Attr::ColorSpace, sheet.inColor ? ColorSpace::Rgb : ColorSpace::Gray).Op(Op::SetColorSpace);
}

struct Layer {
    Raster pixels;
    COLORREF ink;
};

// Inks take light away, each its own share, so the order of the layers makes no difference.
void ComposeRow(std::span<const Layer> layers, int y, std::span<COLORREF> dots) {
    std::ranges::fill(dots, RGB(255, 255, 255));
    for (const auto& [pixels, ink] : layers) {
        // Rows above or below a layer leave the dots as they are, so rows in the paper's margins
        // come out white.
        if (y < 0 || y >= pixels.size.height) continue;
        const uint8_t* const row = pixels.View().Row(y).data();
        const size_t width = std::min<size_t>(pixels.size.width, dots.size());
        for (size_t x = 0; x < width; ++x) {
            // A clear bit carries ink. Cyan (0, 255, 255) and yellow (255, 255, 0) on the same dot
            // leave (0, 255, 0), green.
            if (!(row[x / 8] & 0x80 >> x % 8)) dots[x] &= ink;
        }
    }
}

std::vector<Layer> LayersOf(const Sheet& sheet) {
    // Draws the content once for the whole picture, since every row of dots reads it.
    std::vector<Layer> layers{{sheet.DrawContent(), RGB(0, 0, 0)}};
    for (const JobOutput* output : {&sheet.under, &sheet.over}) {
        for (const DrawnMask& mask : output->masks) {
            if (!mask.bits.empty()) layers.push_back({TopRowFirst(mask), mask.ink});
        }
    }
    return layers;
}

}  // namespace

Bytes EncodePclXlJob(std::span<const Sheet> sheets, int resolution) {
    Writer xl;
    xl.Raw(AsBytes(
        Printf("%s@PJL SET RESOLUTION=%d\r\n@PJL ENTER LANGUAGE=PCLXL\r\n", kUniversalExit, resolution)));
    xl.StreamHeader(2, 1, "Stand-in driver").OpenSession(resolution);
    for (const Sheet& sheet : sheets) {
        BeginSheet(xl, sheet, resolution);
        AddModuleOutput(xl, sheet.under);
        PaintImage(xl, sheet.DrawContent().View(), {}, Ink::Black);
        AddModuleOutput(xl, sheet.over);
        xl.UInt16(Attr::PageCopies, 1).Op(Op::EndPage);
    }
    return xl.CloseSession().Raw(AsBytes(kUniversalExit)).Take();
}

// The shrink factor must be at least 1. Dots that do not fill a whole pixel are dropped at the
// right and bottom: 4960 dots shrunk by 3 give 1653 pixels and leave one dot over.
Picture RenderSheet(const Sheet& sheet, int shrink) {
    const std::vector<Layer> layers = LayersOf(sheet);
    Picture picture(sheet.paper.cx / shrink, sheet.paper.cy / shrink);
    const int area = shrink * shrink;
    // One row of the whole paper. Only the printable part is rewritten below, so the side margins
    // stay white.
    std::vector<COLORREF> dots(sheet.paper.cx, RGB(255, 255, 255));
    for (int y = 0; y < picture.Height(); ++y) {
        struct Sum {
            int red, green, blue;
        };
        std::vector<Sum> sums(picture.Width());
        for (int dotRow = y * shrink; dotRow < (y + 1) * shrink; ++dotRow) {
            // Converts a paper row into a printable one, which is negative in the top margin. The
            // printable width must fit on the paper to the right of the origin.
            ComposeRow(layers, dotRow - sheet.origin.y,
                       std::span(dots).subspan(sheet.origin.x, sheet.printable.width));
            const COLORREF* dot = dots.data();
            for (Sum& sum : sums) {
                for (int i = 0; i < shrink; ++i, ++dot) {
                    sum = {sum.red + GetRValue(*dot), sum.green + GetGValue(*dot),
                           sum.blue + GetBValue(*dot)};
                }
            }
        }
        const auto average = [&](const Sum& sum) {
            // With a shrink of 4, a block of 16 dots with 4 black ones sums to 3060 and gives 191.
            return RGBQUAD{static_cast<BYTE>(sum.blue / area), static_cast<BYTE>(sum.green / area),
                           static_cast<BYTE>(sum.red / area)};
        };
        std::ranges::transform(sums, &picture.Pixels()[y * sums.size()], average);
    }
    return picture;
}

}  // namespace standin
