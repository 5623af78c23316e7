#include "driver/picture.h"

#include <shlwapi.h>

#include <stdexcept>

#include "base/code_page.h"
#include "base/imaging.h"

namespace standin {

Picture::Picture(int width, int height) : m_width(width), m_height(height) {
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
    m_bitmap.Reset(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0));
    if (!m_bitmap) throw std::runtime_error("cannot make a picture of that size");
    SelectObject(Context(), m_bitmap.Get());
    PatBlt(Context(), 0, 0, width, height, WHITENESS);
}

Picture Picture::Of(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    Picture picture(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const HDC source = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
    SetLayout(source, 0);
    BitBlt(picture.Context(), 0, 0, picture.Width(), picture.Height(), source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    return picture;
}

COLORREF Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    const RGBQUAD pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

void Picture::SavePng(const std::wstring& path) const {
    GdiFlush();
    const ComPtr<IWICImagingFactory> factory = CreateImagingFactory();
    ComPtr<IWICBitmap> pixels;
    ComPtr<IStream> file;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    const UINT stride = m_width * sizeof(RGBQUAD);
    const bool saved =
        factory &&
        SUCCEEDED(factory->CreateBitmapFromMemory(m_width, m_height, GUID_WICPixelFormat32bppBGR, stride,
                                                  stride * m_height, reinterpret_cast<BYTE*>(m_pixels),
                                                  &pixels)) &&
        SUCCEEDED(SHCreateStreamOnFileW(path.c_str(), STGM_CREATE | STGM_WRITE, &file)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->SetSize(m_width, m_height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
        SUCCEEDED(frame->WriteSource(pixels.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
        SUCCEEDED(encoder->Commit());
    if (!saved) throw std::runtime_error("cannot write " + Narrow(path, CP_UTF8));
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace standin
