// What the two previews share: the host they are drawn for, and the canvas on which they are composed.
#pragma once

#include <functional>

#include "base/handles.h"
#include "host/records.h"
#include "ui/text_mode.h"

inline constexpr COLORREF kPaperWhite = RGB(255, 255, 255);
// A dialog repaints its preview this many pixels inside each edge of the control, within its frame.
inline constexpr int kPreviewRepaintInset = 3;
// Signs the debug line when an entry's text cannot be converted.
inline constexpr char kEntryTextOwner[] = "ApiControlSetWatermark";

// All of it is borrowed, and any of the host's objects may be missing.
struct PreviewHost {
    HWND window;  // Holds the preview's control, and belongs to the module that has the bitmaps.
    PrivateDevMode job;
    CApiSystemObject* system;
    CApiDriverObject* driver;
    const DEVMODEW* devMode;

    bool IsAnsi() const { return IsAnsiHost(system); }
    UIRecord UI() const { return driver ? UIRecord::Of(*driver) : UIRecord(); }
};

// An off-screen bitmap in the format of `target`, ready to draw on.
class Canvas {
public:
    Canvas(HDC target, SIZE size);

    explicit operator bool() const { return m_bitmap && m_context; }
    HDC Get() const { return m_context.Get(); }
    RECT Area() const { return {0, 0, m_size.cx, m_size.cy}; }
    void CopyTo(HDC target, POINT corner) const;

private:
    SIZE m_size;
    UniqueBitmap m_bitmap;
    MemoryDC m_context;
    SelectedObject m_selection;
};

// Has `render` draw on a canvas of the control's size, and copies that in one go, so that nothing flickers.
// `paintContext` is that of the window, not of the control.
void PaintOverControl(HWND window, HDC paintContext, int controlId,
                      const std::function<void(HDC canvas, SIZE size)>& render);

LOGFONTA MenuFont();
