#include "controls/tooltip.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "ui/ui_language.h"

std::wstring StripEllipsis(std::wstring text, LANGID language) {
    constexpr std::wstring_view kDots = L"...";
    const size_t dots = text.find(kDots);
    // A right-to-left text may have them in front.
    if (IsRightToLeft(language)) return dots == text.npos ? text : text.erase(dots, kDots.size());
    return text.substr(0, dots != text.npos ? dots : text.find(L'\u2026'));
}

namespace {

// Scripts without Latin letters write the key apart. A page can show texts of the other form, though: an
// East Asian page shows the English text where its own table has none or Windows has no font for it, and a
// Latin page the user's table of Windows. So a text that holds no "(&" has its key written in place, and
// one that holds the whole "(&X)" has it apart, whatever the page's language.
bool WritesKeyApart(std::wstring_view label, LANGID language) {
    const size_t mark = label.find(L"(&");
    if (mark == label.npos) return false;
    const bool languageWritesApart = IsRightToLeft(language) || FindEastAsianFont(language);
    return languageWritesApart || (mark + 3 < label.size() && label[mark + 3] == L')');
}

// "(&", the key and ")". A text that ends sooner ends where the mark began.
std::wstring DropKeyApart(std::wstring label) {
    const size_t mark = label.find(L"(&");
    return mark == label.npos ? label : label.erase(mark, 4);
}

}  // namespace

std::wstring StripMnemonic(std::wstring label, LANGID language) {
    if (WritesKeyApart(label, language)) return DropKeyApart(std::move(label));
    const size_t doubled = label.find(L"&&");
    const size_t mark = doubled != label.npos ? doubled : label.find(L'&');
    return mark == label.npos || label[mark + 1] == L' ' ? label : label.erase(mark, 1);
}

std::wstring RemoveAccessMark(std::wstring label, LANGID language) {
    if (WritesKeyApart(label, language)) return DropKeyApart(std::move(label));
    if (const size_t doubled = label.find(L"&&"); doubled != label.npos) return label.erase(doubled, 1);
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == L'&' && label[i + 1] != L' ') label.erase(i, 1);
    }
    return label;
}

void Tooltip::SetText(HWND page, HWND control, LANGID language, std::wstring text) {
    if (!IsWindow(m_window.Get())) Create(page, language);
    if (!m_window) return;
    const auto [known, isNew] = m_texts.try_emplace(control);
    if (!isNew && known->second == text) return;
    known->second = std::move(text);

    // This size is understood with and without visual styles.
    TTTOOLINFOW tool{.cbSize = offsetof(TTTOOLINFOW, lpReserved),
                     .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                     .hwnd = page,
                     .uId = reinterpret_cast<UINT_PTR>(control),
                     .lpszText = known->second.data()};
    SendMessageW(m_window.Get(), isNew ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0,
                 reinterpret_cast<LPARAM>(&tool));
}

void Tooltip::Destroy() {
    m_window.Reset();
    m_texts.clear();
}

void Tooltip::Create(HWND page, LANGID language) {
    constexpr int kShownMilliseconds = 2000;
    Destroy();
    const DWORD direction = IsArabicOrHebrew(language) ? WS_EX_LAYOUTRTL | WS_EX_RIGHT : 0;
    const HWND window =
        CreateWindowExW(direction, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, page, nullptr,
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(page, GWLP_HINSTANCE)), nullptr);
    if (!window) return;
    m_window.Reset(window);

    // A theme would override the colours.
    if (IsAppThemed()) SetWindowTheme(window, L" ", L" ");
    RECT margins{5, 5, 5, 5};
    SendMessageW(window, TTM_SETDELAYTIME, TTDT_AUTOPOP, kShownMilliseconds);
    SendMessageW(window, TTM_SETTIPBKCOLOR, RGB(190, 230, 253), 0);
    SendMessageW(window, TTM_SETTIPTEXTCOLOR, RGB(55, 50, 17), 0);
    SendMessageW(window, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
    SendMessageW(window, TTM_SETMAXTIPWIDTH, 0, PrimaryLanguage(language) == Language::Thai ? 300 : 200);
}
