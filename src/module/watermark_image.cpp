#include "module/watermark_image.h"

#include "base/files.h"
#include "formats/bmp.h"
#include "formats/text.h"
#include "host/driver_files.h"

std::wstring GetSpoolDriverDirectory() {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(FieldText(system)) + LR"(\spool\drivers\x64\3)";
}

std::wstring WatermarkImagePath(const SecurityWatermarkRecord& record) {
    const std::wstring_view path = FieldText(record.imagePath);
    if (!record.predefined || path.empty()) return std::wstring(path);
    return GetSpoolDriverDirectory().append(L"\\").append(FileNameOf(path));
}

std::optional<Raster> ReadBmpFile(const std::wstring& path) {
    const std::optional<Bytes> file = ReadWholeFile(path, kMaxRasterBytes);
    return file ? ReadMonochromeBmp(*file) : std::nullopt;
}

EditorImage::EditorImage(CApiDriverObject& driver, std::wstring_view path)
    : m_editor(DriverDirectory(driver)), m_fileName(EditorFileName(path)) {}

std::optional<RasterSize> EditorImage::QuerySize() const {
    IEProcessParam request = Request(IEProcessParam::Command::QuerySize);
    m_editor.Process(request);
    const RasterSize size{request.width, request.height};
    return size.IsSound() ? std::optional(size) : std::nullopt;
}

void EditorImage::Draw(HDC context, RasterSize size, HWND owner) const {
    IEProcessParam request = Request(IEProcessParam::Command::Draw);
    request.owner = owner;
    request.width = size.width;
    request.height = size.height;
    request.context = context;
    m_editor.Process(request);
}

std::optional<Raster> EditorImage::Rasterize(HWND owner) const {
    const std::optional<RasterSize> size = QuerySize();
    if (!size) return std::nullopt;
    const WindowDC screen(owner);
    const UniqueBitmap bitmap = DrawOnWhite(screen.Get(), *size, owner);
    if (!bitmap) return std::nullopt;

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{{sizeof(BITMAPINFOHEADER), size->width, size->height, 1, 1}, {}};
    Raster image{*size, Bytes(size->ByteCount())};
    const int rows = GetDIBits(screen.Get(), bitmap.Get(), 0, size->height, image.bits.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    if (rows != size->height) return std::nullopt;
    return image;
}

bool EditorImage::DrawsAnImage(HWND owner) const {
    const std::optional<RasterSize> size = QuerySize();
    if (!size) return false;
    const WindowDC screen(owner);
    const UniqueBitmap bitmap = DrawOnWhite(screen.Get(), *size, owner);
    if (!bitmap) return false;
    // Without lines or bits, GetDIBits only describes the bitmap; a size of 0 says that it has none.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{{sizeof(BITMAPINFOHEADER)}, {}};
    GetDIBits(screen.Get(), bitmap.Get(), 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    return info.header.biSizeImage != 0;
}

UniqueBitmap EditorImage::DrawOnWhite(HDC screen, RasterSize size, HWND owner) const {
    const MemoryDC canvas(screen);
    // A new memory device context is monochrome, and so is a bitmap like it.
    UniqueBitmap bitmap(CreateCompatibleBitmap(canvas.Get(), size.width, size.height));
    if (!bitmap) return bitmap;
    const SelectedObject selection(canvas.Get(), bitmap.Get());
    PatBlt(canvas.Get(), 0, 0, size.width, size.height, WHITENESS);
    Draw(canvas.Get(), size, owner);
    return bitmap;
}

IEProcessParam EditorImage::Request(IEProcessParam::Command command) const {
    IEProcessParam request{command};
    SetFieldText(request.fileName, m_fileName);
    return request;
}
