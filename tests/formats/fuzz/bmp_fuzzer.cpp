// A BMP file as a user may choose it for a watermark or as the driver's background tile.
#include "formats/bmp.h"
#include "formats/mask_fitting.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const RasterSize page{input.TakeSide(300), input.TakeSide(300)};
    const ByteView file = input.Rest();

    IsWholeBmp(file);
    const std::optional<MonochromeBmp> bmp = ViewMonochromeBmp(file);
    if (!bmp) return 0;
    FUZZ_CHECK(bmp->pixels.IsWhole());
    FUZZ_CHECK(bmp->pixels.bits.data() >= file.data() &&
               bmp->pixels.bits.data() + bmp->pixels.size.ByteCount() <= file.data() + file.size());

    const Raster raster = bmp->ToRaster();
    FUZZ_CHECK(raster.bits.size() >= raster.size.ByteCount());
    // Only small tiles, so that a run does many.
    if (raster.size.ByteCount() > (64 << 10)) return 0;
    Raster mask{page, Bytes(page.ByteCount())};
    TileBackgroundPattern(raster.View(), mask.Canvas());
    return 0;
}
