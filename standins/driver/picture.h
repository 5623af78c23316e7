// A picture in memory, to draw on, look into and save as PNG.
#pragma once

#include <span>
#include <string>

#include "base/handles.h"

namespace standin {

class Picture {
public:
    // White.
    Picture(int width, int height);

    // The window as the user sees it, with its frame, once it has painted itself.
    static Picture Of(HWND window);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC Context() const { return m_context.Get(); }
    COLORREF At(int x, int y) const;
    // The top row first.
    std::span<RGBQUAD> Pixels() { return {m_pixels, static_cast<size_t>(m_width) * m_height}; }

    // Throws when the file cannot be written.
    void SavePng(const std::wstring& path) const;

private:
    int m_width;
    int m_height;
    RGBQUAD* m_pixels = nullptr;  // Top row first.
    UniqueBitmap m_bitmap;
    MemoryDC m_context;
};

// Handles the thread's waiting messages.
void PumpMessages();

}  // namespace standin
