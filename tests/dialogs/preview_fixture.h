// A window with a preview control, and ways to look at what a preview paints over it.
#pragma once

#include <map>

#include "dialogs/dialog_test.h"
#include "dialogs/id_preview.h"
#include "dialogs/watermark_preview.h"

class PreviewTest : public DialogTest {
protected:
    static constexpr int kControl = 100;
    static constexpr SIZE kOnThePage{264, 219};

    PreviewHost Host() {
        return {owner.Get(), driver.Settings(), &driver.system, &driver, driver.GetDevMode()};
    }
    void PlaceControl(POINT corner, SIZE newSize) {
        size = newSize;
        MoveWindow(control, corner.x, corner.y, size.cx, size.cy, FALSE);
    }

    template <class Preview>
    standin::Picture Paint(const Preview& preview) const {
        standin::Picture picture(size.cx, size.cy);
        preview.Draw(picture.Context(), kControl);
        GdiFlush();
        return picture;
    }

    SIZE size = kOnThePage;
    HWND control = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, size.cx, size.cy, owner.Get(),
                                   reinterpret_cast<HMENU>(kControl), nullptr, nullptr);
};

// How many pixels have each colour.
std::map<COLORREF, int> ColorsOf(const standin::Picture& picture);
// The smallest rectangle around the pixels of that colour.
RECT BoundsOf(const standin::Picture& picture, COLORREF color);
bool LookAlike(const standin::Picture& a, const standin::Picture& b);

// Expects each picture to differ from the one before, and leaves them side by side as one screenshot.
void SaveDistinctPictures(const std::vector<standin::Picture>& pictures, const std::wstring& name);

// Repaints a thousand times. Every GDI object and device context that the modules make is to be freed, and
// none may be left behind.
void ExpectNoGdiLeak(const standin::Modules& modules, const std::function<void(int turn)>& repaint);

MATCHER_P4(IsRect, left, top, right, bottom, "") {
    *result_listener << arg.left << ", " << arg.top << ", " << arg.right << ", " << arg.bottom;
    return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}
MATCHER_P2(IsPoint, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return arg.x == x && arg.y == y;
}
