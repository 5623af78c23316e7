/*
 * Finds resources in a module and turns PNG ones into bitmaps. LoadPngResource takes the bytes
 * from ResourceBytes, has DecodePng set up a converter over them, and lets MakeBitmap pull the
 * pixels through it row by row. A failure at one step ends the chain with an empty result.
 */
#include "base/resources.h"

#include "base/imaging.h"

namespace {

// The stream reads the resource memory in place, and the pixels are decoded on demand, so `png`
// must stay valid until MakeBitmap has copied the last row.
ComPtr<IWICFormatConverter> DecodePng(IWICImagingFactory& factory, ByteView png) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> pixels;
    const bool decoded =
        SUCCEEDED(factory.CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), png.size())) &&
        SUCCEEDED(factory.CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory.CreateFormatConverter(&pixels)) &&
        SUCCEEDED(pixels->Initialize(frame.Get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom));
    return decoded ? pixels : nullptr;
}

UniqueBitmap MakeBitmap(IWICBitmapSource& pixels) {
    UINT width = 0;
    UINT height = 0;
    if (FAILED(pixels.GetSize(&width, &height))) return {};
    // The positive height makes the DIB bottom-up: its first row in memory is the lowest of the
    // picture.
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), static_cast<LONG>(width), static_cast<LONG>(height), 1, 24}};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};

    const size_t stride = RowStride(width, 24);
    for (UINT y = 0; y < height; ++y) {
        const WICRect row{0, static_cast<INT>(y), static_cast<INT>(width), 1};
        // WIC counts rows from the top, so each is copied by itself to its mirrored place: with a
        // height of 3, row 0 goes to offset 2 * stride and row 2 to offset 0.
        BYTE* const bottomUpRow = static_cast<BYTE*>(bits) + (height - 1 - y) * stride;
        if (FAILED(pixels.CopyPixels(&row, stride, stride, bottomUpRow))) return {};
    }
    return bitmap;
}

}  // namespace

ByteView ResourceBytes(HMODULE module, UINT id, const char* type) {
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* const data = loaded ? LockResource(loaded) : nullptr;
    return data ? ByteView(static_cast<const uint8_t*>(data), SizeofResource(module, resource)) : ByteView();
}

UniqueBitmap LoadPngResource(HMODULE module, UINT id) {
    const ByteView png = ResourceBytes(module, id, "PNGS");
    const ComPtr<IWICImagingFactory> factory = CreateImagingFactory();
    if (png.empty() || !factory) return {};
    const ComPtr<IWICFormatConverter> pixels = DecodePng(*factory.Get(), png);
    return pixels ? MakeBitmap(*pixels.Get()) : UniqueBitmap();
}
