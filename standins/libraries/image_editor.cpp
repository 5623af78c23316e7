// Stands in for the driver's image editor. Its ".qie" files are plain 1-bit BMP files, and it has no
// window: a new image is a framed blank in the temporary folder, and editing leaves an image as it is.
#include "host/image_editor.h"

#include <fstream>

#include "formats/bytes.h"
#include "formats/text.h"

namespace {

constexpr int kMaxSide = 20000;

struct Image {
    explicit Image(const char* file)
        : bitmap(static_cast<HBITMAP>(
              LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))) {
        if (bitmap) GetObjectA(bitmap.Get(), sizeof shape, &shape);
    }

    UniqueBitmap bitmap;
    BITMAP shape{};
};

Bytes FramedBlank(int width, int height) {
    const size_t stride = RowStride(width);
    Bytes rows(stride * height, 0xFF);
    for (int y = 0; y < height; ++y) {
        const auto row = rows.begin() + static_cast<ptrdiff_t>(y * stride);
        row[0] = row[(width - 1) / 8] = 0;
        if (y < 8 || y >= height - 8) std::fill_n(row, stride, 0);
    }
    return rows;
}

bool NewImage(IEProcessParam& request) {
    if (std::min(request.width, request.height) < 1 || std::max(request.width, request.height) > kMaxSide) {
        return false;
    }
    const Bytes rows = FramedBlank(request.width, request.height);
    const RGBQUAD colors[] = {{0, 0, 0}, {255, 255, 255}};
    const BITMAPINFOHEADER info{sizeof info, request.width, request.height, 1, 1};
    constexpr DWORD kPixels = sizeof(BITMAPFILEHEADER) + sizeof info + sizeof colors;
    const BITMAPFILEHEADER header{0x4D42, static_cast<DWORD>(kPixels + rows.size()), 0, 0, kPixels};

    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    SetFieldText(request.fileName, std::string(folder) + "new image.qie");
    std::ofstream file(request.fileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    file.write(reinterpret_cast<const char*>(colors), sizeof colors);
    file.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    return file.flush().good();
}

bool DrawImage(const Image& image, const IEProcessParam& request) {
    const MemoryDC source;
    const SelectedObject selection(source.Get(), image.bitmap.Get());
    SetStretchBltMode(request.context, COLORONCOLOR);
    return StretchBlt(request.context, 0, 0, request.width, request.height, source.Get(), 0, 0,
                      image.shape.bmWidth, image.shape.bmHeight, SRCCOPY);
}

bool Process(IEProcessParam& request) {
    using enum IEProcessParam::Command;
    if (request.command == New) return NewImage(request);
    const Image image(request.fileName);
    if (!image.bitmap) return false;
    if (request.command == QuerySize) {
        request.width = image.shape.bmWidth;
        request.height = image.shape.bmHeight;
    }
    return request.command != Draw || DrawImage(image, request);
}

}  // namespace

extern "C" __declspec(dllexport) void XRIEProcess(IEProcessParam* request) {
    request->result = Process(*request) ? 0 : 1;
}
