// Stands in for the driver's image editor. Its ".qie" files are plain 1-bit BMP files, and it has no
// window: a new image is a framed blank in the temporary folder, and editing leaves an image as it is.
#include "host/image_editor.h"

#include "drawing/stencil.h"
#include "formats/bmp.h"
#include "formats/text.h"

namespace {

constexpr int kMaxSide = 20000;

// The preview asks at every paint, for the size and for a few of the rows, so the file is not read whole.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const HANDLE opened =
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (opened == INVALID_HANDLE_VALUE) return;
        const UniqueKernelHandle file(opened);
        const UniqueKernelHandle mapping(CreateFileMappingW(opened, nullptr, PAGE_READONLY, 0, 0, nullptr));
        m_view.Reset(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0));
        if (m_view) GetFileSizeEx(opened, &m_size);
    }

    // Empty when the file cannot be read.
    ByteView Content() const {
        return {static_cast<const uint8_t*>(m_view.Get()), static_cast<size_t>(m_size.QuadPart)};
    }

private:
    struct Unmapper {
        void operator()(void* view) const { UnmapViewOfFile(view); }
    };

    UniqueHandle<void*, Unmapper> m_view;
    LARGE_INTEGER m_size{};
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
    const standin::RasterInfo info(request.width, request.height);
    constexpr DWORD kPixels = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{0x4D42, static_cast<DWORD>(kPixels + rows.size()), 0, 0, kPixels};

    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    SetFieldText(request.fileName, std::string(folder) + "new image.qie");
    const HANDLE file = CreateFileA(request.fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const UniqueKernelHandle owner(file);
    const auto write = [&](const void* data, DWORD size) {
        return WriteFile(file, data, size, &size, nullptr);
    };
    return write(&header, sizeof header) && write(&info, sizeof info) && write(rows.data(), rows.size());
}

// Picks the nearest pixels. GDI would first turn the whole of a large image into full colour.
Raster Scaled(RasterView image, RasterSize size) {
    Raster scaled{size, Bytes(size.ByteCount())};
    for (int64_t y = 0; y < size.height; ++y) {
        const auto from = image.Row(y * image.size.height / size.height);
        const auto to = scaled.Canvas().Row(y);
        for (int64_t x = 0; x < size.width; ++x) {
            const int64_t source = x * image.size.width / size.width;
            if (from[source / 8] & 0x80 >> source % 8) to[x / 8] |= 0x80 >> x % 8;
        }
    }
    return scaled;
}

bool DrawImage(MonochromeBmp bmp, const IEProcessParam& request) {
    const RasterSize size{request.width, request.height};
    if (!size.IsSound()) return false;
    Raster scaled;
    if (size != bmp.pixels.size) {
        scaled = Scaled(bmp.pixels, size);
        bmp.pixels = scaled.View();
    }
    const Raster image = bmp.ToRaster();
    return SetDIBitsToDevice(request.context, 0, 0, size.width, size.height, 0, 0, 0, size.height,
                             image.bits.data(), standin::RasterInfo(size.width, size.height).Get(),
                             DIB_RGB_COLORS);
}

bool Process(IEProcessParam& request) {
    using enum IEProcessParam::Command;
    if (request.command == New) return NewImage(request);
    const MappedFile file(std::string(FieldText(request.fileName)));
    const std::optional<MonochromeBmp> image = ViewMonochromeBmp(file.Content());
    if (!image) return false;
    if (request.command == QuerySize) {
        request.width = image->pixels.size.width;
        request.height = image->pixels.size.height;
    }
    return request.command != Draw || DrawImage(*image, request);
}

}  // namespace

extern "C" __declspec(dllexport) void XRIEProcess(IEProcessParam* request) {
    request->result = Process(*request) ? 0 : 1;
}
