#include "ui/text_mode.h"

LRESULT TextMode::SendText(HWND window, UINT message, WPARAM parameter, std::wstring_view text) const {
    if (ansi) return SendMessageA(window, message, parameter, reinterpret_cast<LPARAM>(Narrow(text).c_str()));
    return SendMessageW(window, message, parameter, reinterpret_cast<LPARAM>(std::wstring(text).c_str()));
}

std::wstring TextMode::GetText(HWND dialog, int id, size_t maxLength) const {
    const int size = static_cast<int>(maxLength) + 1;
    if (ansi) {
        std::string text(size, '\0');
        GetDlgItemTextA(dialog, id, text.data(), size);
        return Widen(text.c_str());
    }
    std::wstring text(size, L'\0');
    text.resize(GetDlgItemTextW(dialog, id, text.data(), size));
    return text;
}

int TextMode::ShowMessage(HWND parent, std::wstring_view text, std::wstring_view caption, UINT flags) const {
    if (ansi) return MessageBoxA(parent, Narrow(text).c_str(), Narrow(caption).c_str(), flags);
    return MessageBoxW(parent, std::wstring(text).c_str(), std::wstring(caption).c_str(), flags);
}
