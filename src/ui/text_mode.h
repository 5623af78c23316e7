// Texts into and out of windows, through the 8-bit calls on an ANSI host and the wide calls elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "host/driver_objects.h"

inline bool IsAnsiHost(CApiSystemObject* system) {
    return system && system->GetStringMode() == Platform::Ansi;
}

struct TextMode {
    bool ansi = false;
    UINT codePage = kByteMapping;
    const char* owner = "BaseDlg";  // Signs the debug line of a failed conversion.

    std::wstring Widen(std::string_view text) const { return ::Widen(text, codePage, owner); }
    std::string Narrow(std::wstring_view text) const { return ::Narrow(text, codePage, owner); }
    // What a control of this mode shows of the text: on an ANSI host, what the code page can hold.
    std::wstring Shown(std::wstring_view text) const {
        return ansi ? Widen(Narrow(text)) : std::wstring(text);
    }

    // Sends a message whose last parameter is a text. The text is copied first, so it may lie in a
    // record that the window's notifications rewrite.
    LRESULT SendText(HWND window, UINT message, WPARAM parameter, std::wstring_view text) const;

    void SetText(HWND window, std::wstring_view text) const { SendText(window, WM_SETTEXT, 0, text); }
    void SetText(HWND dialog, int id, std::wstring_view text) const { SetText(GetDlgItem(dialog, id), text); }
    // Empty for a missing control. On an ANSI host the limit counts bytes.
    std::wstring GetText(HWND dialog, int id, size_t maxLength = MAX_PATH - 1) const;

    int ShowMessage(HWND parent, std::wstring_view text, std::wstring_view caption, UINT flags) const;
};
