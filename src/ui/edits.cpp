#include "ui/edits.h"

namespace {

void RefuseEditText(HWND edit, TextMode mode, std::wstring_view stored) {
    MessageBeep(kSimpleBeep);
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    mode.SetText(edit, stored);
    SendMessageW(edit, EM_SETSEL, caret, caret);
}

}  // namespace

std::optional<std::wstring> ReadChangedText(HWND dialog, int edit, TextMode mode, std::wstring_view stored,
                                            LengthRange lengths) {
    constexpr size_t kMaxRead = 79;
    std::wstring text = mode.GetText(dialog, edit, kMaxRead);
    if (text == stored) return std::nullopt;
    if (text.size() >= lengths.shortest && text.size() <= lengths.longest) return text;
    RefuseEditText(GetDlgItem(dialog, edit), mode, stored);
    return std::nullopt;
}
