// The image of an image watermark, as printing, the preview and the watermark dialog all need it.
#pragma once

#include <optional>
#include <string>

#include "base/handles.h"
#include "formats/raster.h"
#include "host/driver_objects.h"
#include "host/image_editor.h"
#include "module/records.h"

inline constexpr wchar_t kBitmapExtension[] = L".bmp";

// Where the spooler keeps the drivers' files. No separator at its end.
std::wstring GetSpoolDriverDirectory();

// The record's own path; for a predefined record, its file name in the spooler's driver directory.
// Empty when the record names no file.
std::wstring WatermarkImagePath(const SecurityWatermarkRecord& record);

// The bottom row first. Nothing when the file cannot be read or is no sound 1-bit BMP.
std::optional<Raster> ReadBmpFile(const std::wstring& path);

// A file that only the driver's image editor can read. The editor stays loaded while this lives.
// Its result codes say nothing for these commands: only a size tells that the file is an image.
class EditorImage {
public:
    EditorImage(CApiDriverObject& driver, std::wstring_view path);

    bool HasEditor() const { return m_editor.IsAvailable(); }

    // Nothing without an editor, or when it answers an empty or absurd size.
    std::optional<RasterSize> QuerySize() const;
    // Has the editor draw the image at (0, 0) in that size.
    void Draw(HDC context, RasterSize size, HWND owner) const;
    // The image at its own size on white, the bottom row first. Nothing when it has no sound size.
    std::optional<Raster> Rasterize(HWND owner) const;
    // Whether the editor draws the file as an image of a sound size. The pixels are not read.
    bool DrawsAnImage(HWND owner) const;

private:
    // In a monochrome bitmap of the image's size.
    UniqueBitmap DrawOnWhite(HDC screen, RasterSize size, HWND owner) const;
    IEProcessParam Request(IEProcessParam::Command command) const;

    CQIEEditIF m_editor;
    std::string m_fileName;
};
