#include "dialogs/looks.h"

#include <gtest/gtest.h>

#include "base/resources.h"
#include "support/user.h"
#include "ui/controls.h"

namespace {

// The first answer to WM_INITDIALOG on this thread, and whether its window was visible then.
struct InitWatch {
    bool answered = false;
    bool visible = false;
};
thread_local InitWatch* g_initWatch = nullptr;

LRESULT CALLBACK AfterMessage(int code, WPARAM first, LPARAM second) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(second);
    if (code == HC_ACTION && g_initWatch && !g_initWatch->answered && message.message == WM_INITDIALOG) {
        g_initWatch->answered = true;
        g_initWatch->visible = IsWindowVisible(message.hwnd);
    }
    return CallNextHookEx(nullptr, code, first, second);
}

}  // namespace

bool IsShownByItsInit(const std::function<void()>& open) {
    InitWatch watch;
    g_initWatch = &watch;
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

std::vector<TemplateControl> TemplateControls(HMODULE module, UINT id) {
    const ByteView bytes = ResourceBytes(module, id, MAKEINTRESOURCEA(5));  // dialog templates
    const auto word = [&](size_t at) { return at + 2 <= bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0; };
    const auto dword = [&](size_t at) { return static_cast<LONG>(word(at) | word(at + 2) << 16); };
    // A name or number: none, 0xFFFF and a number, or a wide text ending in a zero.
    const auto skipName = [&](size_t at) {
        if (word(at) == 0xFFFF) return at + 4;
        while (at < bytes.size() && word(at) != 0) at += 2;
        return at + 2;
    };
    std::vector<TemplateControl> controls;
    if (word(0) != 1 || word(2) != 0xFFFF) return controls;
    const int count = word(16);
    size_t at = skipName(skipName(skipName(26)));  // menu, class and title
    if (dword(12) & DS_SETFONT) at = skipName(at + 6);
    for (int index = 0; index < count && at < bytes.size(); ++index) {
        at = (at + 3) & ~size_t{3};
        const auto place = [&](size_t offset) {
            return static_cast<LONG>(static_cast<int16_t>(word(at + offset)));
        };
        controls.push_back(
            {dword(at + 20), dword(at + 8), dword(at + 4), {place(12), place(14), place(16), place(18)}});
        at = skipName(skipName(at + 24));  // class and text
        at += 2 + word(at);
    }
    return controls;
}
