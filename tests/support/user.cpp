#include "support/user.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

HWND Control(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    EXPECT_TRUE(control) << "control " << id << " is missing";
    return control;
}

HWND UsableControl(HWND dialog, int id) {
    if (IsEnabled(dialog, id)) return GetDlgItem(dialog, id);
    ADD_FAILURE() << "control " << id << " is disabled";
    return nullptr;
}

void Notify(HWND dialog, int id, WORD code) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// An ended dialog stays, hidden, until its loop has the thread again.
bool IsOpen(HWND dialog) { return IsWindow(dialog) && IsWindowVisible(dialog); }

std::vector<HWND> OpenDialogs() {
    std::vector<HWND> dialogs;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) {
        if (GetClassLongPtrW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) && IsOpen(window)) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

// Looks out, from a timer, for dialogs that were not there when it began.
struct DialogWatch {
    static inline DialogWatch* innermost = nullptr;

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (!innermost || innermost->busy) return;
        for (const HWND dialog : OpenDialogs()) {
            if (!std::ranges::count(innermost->earlier, dialog)) return innermost->Use(dialog);
        }
    }

    void Use(HWND dialog) {
        busy = true;
        if (used < uses.size()) uses[used](dialog);
        ++used;
        if (IsOpen(dialog)) {
            ADD_FAILURE() << "the dialog \"" << TextOf(dialog) << "\" is still open";
            EndDialog(dialog, 0);
        }
        busy = false;
    }

    std::vector<std::function<void(HWND)>> uses;
    std::vector<HWND> earlier = OpenDialogs();
    size_t used = 0;
    bool busy = false;
};

}  // namespace

void Click(HWND dialog, int id) {
    if (const HWND button = UsableControl(dialog, id)) SendMessageW(button, BM_CLICK, 0, 0);
}

void Type(HWND dialog, int id, std::wstring_view text) {
    const HWND edit = UsableControl(dialog, id);
    if (!edit) return;
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(edit, WM_CLEAR, 0, 0);
    for (const wchar_t key : text) SendMessageW(edit, WM_CHAR, key, 1);
}

void Choose(HWND dialog, int id, const std::wstring& item) {
    const HWND combo = UsableControl(dialog, id);
    if (!combo) return;
    const std::vector<std::wstring> items = ItemsOf(dialog, id);
    const auto found = std::ranges::find(items, item);
    ASSERT_NE(found, items.end()) << item << " is not among " << testing::PrintToString(items);
    SetFocus(combo);
    SendMessageW(combo, CB_SETCURSEL, found - items.begin(), 0);
    Notify(dialog, id, CBN_SELENDOK);
    Notify(dialog, id, CBN_SELCHANGE);
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

std::wstring TextOf(HWND dialog, int id) { return TextOf(Control(dialog, id)); }

std::vector<std::wstring> ItemsOf(HWND dialog, int id) {
    const HWND combo = Control(dialog, id);
    std::vector<std::wstring> items;
    for (LRESULT i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
        wchar_t text[1024] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

bool IsEnabled(HWND dialog, int id) {
    const HWND control = Control(dialog, id);
    return control && IsWindowEnabled(control);
}

bool IsChecked(HWND dialog, int id) {
    return SendMessageW(Control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WithDialog(const std::function<void()>& open, const std::function<void(HWND)>& use) {
    WithDialogs(open, {use});
}

void WithDialogs(const std::function<void()>& open, std::vector<std::function<void(HWND)>> uses) {
    DialogWatch watch{std::move(uses)};
    DialogWatch* const outer = std::exchange(DialogWatch::innermost, &watch);
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, DialogWatch::OnTimer);
    open();
    KillTimer(nullptr, timer);
    DialogWatch::innermost = outer;
    EXPECT_EQ(watch.used, watch.uses.size()) << "dialogs opened, and expected";
}

UniqueWindow MakeOwnerWindow(HMODULE module) {
    return UniqueWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 20, 20, 400, 400, nullptr,
                                        nullptr, module, nullptr));
}
