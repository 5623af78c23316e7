/*
 * Composes a preview off screen and copies it over its control, and looks up the system's menu
 * font.
 */
#include "dialogs/preview.h"

#include "ui/controls.h"

// The members are built in the order of their declaration: the selection comes last because it
// needs both the bitmap and the DC, and it is the first to go.
Canvas::Canvas(HDC target, SIZE size)
    : m_size(size),
      m_bitmap(size.cx > 0 && size.cy > 0 ? CreateCompatibleBitmap(target, size.cx, size.cy) : nullptr),
      m_context(target),
      m_selection(m_context.Get(), m_bitmap.Get()) {}

void Canvas::CopyTo(HDC target, POINT corner) const {
    BitBlt(target, corner.x, corner.y, m_size.cx, m_size.cy, Get(), 0, 0, SRCCOPY);
}

void PaintOverControl(HWND window, HDC paintContext, int controlId,
                      const std::function<void(HDC canvas, SIZE size)>& render) {
    const RECT place = GetControlRect(window, controlId);
    const SIZE size{place.right - place.left, place.bottom - place.top};
    const Canvas canvas(paintContext, size);
    // Without a canvas, `render` is not called and the window stays as it was.
    if (!canvas) return;
    render(canvas.Get(), size);
    canvas.CopyTo(paintContext, {place.left, place.top});
}

LOGFONTA MenuFont() {
    NONCLIENTMETRICSA metrics{.cbSize = sizeof metrics};
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMenuFont;
}
