// A sibling library's picture of the page: any sound size, any bits, and the page it must fit or cover.
#include <algorithm>
#include <array>

#include "formats/content_mask.h"
#include "formats/mask_fitting.h"
#include "formats/pattern_painter.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const RasterSize page{input.TakeSide(400), input.TakeSide(400)};
    const RasterSize outputSize{input.TakeSide(400), input.TakeSide(400)};
    const ByteView rest = input.Rest();
    Raster output{outputSize, Bytes(outputSize.ByteCount(), 0x5A)};
    std::copy_n(rest.begin(), std::min(rest.size(), output.bits.size()), output.bits.begin());

    const RasterSize fitted = FittedSize(outputSize, page);
    FUZZ_CHECK(fitted.IsSound() && fitted.height <= std::max(page.height, outputSize.height));
    Raster mask{fitted, Bytes(fitted.ByteCount())};
    FitToPage(output.View(), page, mask.Canvas());

    // Or as a pattern that the printer repeats: every row of the tile goes out once.
    size_t written = 0;
    PatternPainter painter(page, [&](ByteView bytes) { written += bytes.size(); });
    painter.Paint(output.View(), {0, 0, 0}, TileGrid::Centered(outputSize, page));
    FUZZ_CHECK(written > output.bits.size());

    // The same bytes as the host's rendered page, at each depth it may have.
    const unsigned depth = std::array{1u, 8u, 24u}[page.width % 3];
    const size_t bytes = depth == 1 ? rest.size() : static_cast<size_t>(page.width) * page.height * depth / 8;
    Bytes pixels(rest.begin(), rest.end());
    pixels.resize(std::max(bytes, pixels.size()), 0xFF);
    Raster content;
    MakeContentMask({page, depth, pixels.data(), bytes}, content);
    FUZZ_CHECK(content.size.width == page.width && content.size.height % 32 == 0 &&
               content.bits.size() == content.size.ByteCount());
    return 0;
}
