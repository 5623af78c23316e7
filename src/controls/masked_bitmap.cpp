/*
 * Turns a bitmap into a colour copy and a one-bit mask, and draws it without its background.
 * Create copies the source, marks the background in the mask, and then blackens it in the copy.
 * Draw combines both with the target, and does nothing until a Create has succeeded.
 */
#include "controls/masked_bitmap.h"

namespace {

// The raster operation "target and not source".
constexpr DWORD kEraseWhereSet = 0x00220326;

UniqueBitmap CreateDib(SIZE size) {
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 24}};
    void* bits = nullptr;
    return UniqueBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

void Blit(HDC target, POINT position, HBITMAP source, const RECT& part, DWORD operation) {
    const MemoryDC context(target);
    const SelectedObject selection(context.Get(), source);
    BitBlt(target, position.x, position.y, part.right - part.left, part.bottom - part.top, context.Get(),
           part.left, part.top, operation);
}

// On the way to one bit a pixel, the background colour of the source's context becomes 1.
void MarkBackground(HBITMAP mask, HDC image, SIZE size) {
    const MemoryDC context;
    const SelectedObject selection(context.Get(), mask);
    const COLORREF previous = SetBkColor(image, GetPixel(image, size.cx - 1, size.cy - 1));
    BitBlt(context.Get(), 0, 0, size.cx, size.cy, image, 0, 0, SRCCOPY);
    SetBkColor(image, previous);
}

}  // namespace

bool MaskedBitmap::Create(HBITMAP source) {
    *this = {};
    BITMAP info{};
    if (!GetObjectW(source, sizeof info, &info)) return false;
    const SIZE size{info.bmWidth, info.bmHeight};
    UniqueBitmap image = CreateDib(size);
    UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const MemoryDC canvas;
    if (!image || !mask || !canvas) return false;

    const SelectedObject selection(canvas.Get(), image.Get());
    const RECT whole{0, 0, size.cx, size.cy};
    Blit(canvas.Get(), {}, source, whole, SRCCOPY);
    MarkBackground(mask.Get(), canvas.Get(), size);
    // The mask must be complete by now. Background left in the copy would be ORed into the target
    // by Draw.
    Blit(canvas.Get(), {}, mask.Get(), whole, kEraseWhereSet);

    m_image = std::move(image);
    m_mask = std::move(mask);
    m_size = size;
    return true;
}

void MaskedBitmap::Draw(HDC target, POINT position) const {
    Draw(target, position, {0, 0, m_size.cx, m_size.cy});
}

void MaskedBitmap::Draw(HDC target, POINT position, const RECT& part) const {
    if (!m_image) return;
    // A mask bit of 1 becomes white and keeps the target, and 0 becomes black and clears it for
    // the OR. A target pixel 0x336699 stays 0x336699 | 0 under the background, and becomes 0 | the
    // picture's colour elsewhere.
    Blit(target, position, m_mask.Get(), part, SRCAND);
    Blit(target, position, m_image.Get(), part, SRCPAINT);
}
