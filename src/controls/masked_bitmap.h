// A small picture drawn without its background, which is the colour of its bottom-right pixel.
#pragma once

#include "base/handles.h"

class MaskedBitmap {
public:
    // The source stays the caller's. On failure there is no picture, and Draw draws nothing.
    bool Create(HBITMAP source);

    // The target's text must be black and its background white, as they are in a fresh context.
    void Draw(HDC target, POINT position) const;
    void Draw(HDC target, POINT position, const RECT& part) const;

    SIZE Size() const { return m_size; }

private:
    UniqueBitmap m_image;  // Black where the background was.
    UniqueBitmap m_mask;   // 1 for the background.
    SIZE m_size{};
};
