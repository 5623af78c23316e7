/*
 * Looks at dialogs from outside for the tests: whether one is visible after its initialisation,
 * how it draws a list item, and what stands on the screen. The first answer comes from a message
 * hook that reports through a pointer kept per thread. The other two copy into a picture and flush
 * GDI before handing it back, so that no drawing is still pending.
 */
#include "dialogs/looks.h"

#include <gtest/gtest.h>

#include "support/user.h"
#include "ui/controls.h"

namespace {

// The first answer to WM_INITDIALOG on this thread, and whether its window was visible then.
struct InitWatch {
    bool answered = false;
    bool visible = false;
};
// A hook procedure gets no argument of its own, so this is how it finds the watch. It is null
// outside IsShownByItsInit.
thread_local InitWatch* g_initWatch = nullptr;

LRESULT CALLBACK AfterMessage(int code, WPARAM first, LPARAM second) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(second);
    if (code == HC_ACTION && g_initWatch && !g_initWatch->answered && message.message == WM_INITDIALOG) {
        g_initWatch->answered = true;
        // Windows shows a modal dialog by itself only after this message, so true here means that
        // the dialog's own code did it.
        g_initWatch->visible = IsWindowVisible(message.hwnd);
    }
    return CallNextHookEx(nullptr, code, first, second);
}

}  // namespace

bool IsShownByItsInit(const std::function<void()>& open) {
    InitWatch watch;
    g_initWatch = &watch;
    // Covers the calling thread alone, so `open` has to create its dialog on that thread.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
    WithDialog(open, [](HWND dialog) { Click(dialog, IDCANCEL); });
    UnhookWindowsHookEx(hook);
    g_initWatch = nullptr;
    EXPECT_TRUE(watch.answered);
    return watch.visible;
}

standin::Picture DrawnItem(HWND dialog, int combo, int index) {
    standin::Picture picture(180, 18);
    const HWND box = GetDlgItem(dialog, combo);
    // No item state is given, so the item is drawn as neither selected nor focused.
    DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                        .CtlID = static_cast<UINT>(combo),
                        .itemID = static_cast<UINT>(index),
                        .itemAction = ODA_DRAWENTIRE,
                        .hwndItem = box,
                        .hDC = picture.Context(),
                        .rcItem = {0, 0, picture.Width(), picture.Height()},
                        .itemData = static_cast<ULONG_PTR>(SendMessageW(box, CB_GETITEMDATA, index, 0))};
    SendMessageW(dialog, WM_DRAWITEM, combo, reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    return picture;
}

standin::Picture OnScreen(HWND dialog, int id, int inset) {
    standin::PumpMessages();
    const RECT area = GetControlRect(dialog, id, inset);
    standin::Picture picture(area.right - area.left, area.bottom - area.top);
    BitBlt(picture.Context(), 0, 0, picture.Width(), picture.Height(), WindowDC(dialog).Get(), area.left,
           area.top, SRCCOPY);
    GdiFlush();
    return picture;
}
