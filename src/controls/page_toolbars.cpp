// The two toolbars: bold and italic, and the footer's alignment.
#include "controls/security_page.h"

#include <commctrl.h>

#include "controls/page_language.h"
#include "dialogs/pictures.h"

namespace {

struct ToolButton {
    int id;
    UINT bitmap;
    uint32_t value;
};

constexpr ToolButton Button(int id, UINT bitmap, auto value) {
    return {id, bitmap, static_cast<uint32_t>(value)};
}

constexpr ToolButton kStyleButtons[] = {Button(IDC_PAGE_BOLD, IDB_BOLD, FontStyle::Bold),
                                        Button(IDC_PAGE_ITALIC, IDB_ITALIC, FontStyle::Italic)};
constexpr ToolButton kAlignButtons[] = {Button(IDC_PAGE_ALIGN_LEFT, IDB_FOOTER_LEFT, Alignment::Left),
                                        Button(IDC_PAGE_ALIGN_CENTER, IDB_FOOTER_CENTER, Alignment::Center),
                                        Button(IDC_PAGE_ALIGN_RIGHT, IDB_FOOTER_RIGHT, Alignment::Right)};

// The toolbar only borrows its bitmaps. Each bitmap holds one image, so the images are numbered as the
// buttons.
HWND SetUpToolbar(HWND toolbar, HMODULE module, std::span<const ToolButton> buttons, int side,
                  std::vector<UniqueBitmap>& bitmaps) {
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    COLORMAP background{kArtworkBackground, GetSysColor(COLOR_BTNFACE)};
    SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(side, side));
    std::vector<TBBUTTON> added;
    for (const ToolButton& button : buttons) {
        bitmaps.emplace_back(CreateMappedBitmap(module, button.bitmap, 0, &background, 1));
        const TBADDBITMAP picture{nullptr, reinterpret_cast<UINT_PTR>(bitmaps.back().Get())};
        SendMessageW(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&picture));
        added.push_back({.iBitmap = static_cast<int>(added.size()),
                         .idCommand = button.id,
                         .fsState = TBSTATE_ENABLED,
                         .fsStyle = TBSTYLE_CHECK,
                         .iString = -1});
    }
    SendMessageW(toolbar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(15, 30));
    SendMessageW(toolbar, TB_ADDBUTTONSW, added.size(), reinterpret_cast<LPARAM>(added.data()));
    SendMessageW(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(side, side));
    return toolbar;
}

void SetToolbarButton(HWND toolbar, int id, bool checked, bool enabled) {
    SendMessageW(toolbar, TB_SETSTATE, id, (checked ? TBSTATE_CHECKED : 0) | (enabled ? TBSTATE_ENABLED : 0));
}

bool IsButtonEnabled(HWND toolbar, int id) { return SendMessageW(toolbar, TB_ISBUTTONENABLED, id, 0) != 0; }

// A style that is none of the four counts as regular.
uint32_t StyleBits(FontStyle style) {
    const auto bits = static_cast<uint32_t>(style);
    return bits & ~static_cast<uint32_t>(FontStyle::BoldItalic) ? 0 : bits;
}

}  // namespace

void ApiCtrlSetSecurityPkg::CreateFontStyleToolbar() {
    ShowWindow(SetUpToolbar(Control(IDC_PAGE_STYLE_TOOLBAR), m_module, kStyleButtons, 16, m_toolbarBitmaps),
               SW_SHOW);
}

void ApiCtrlSetSecurityPkg::CreateFooterAlignToolbar() {
    MakeRoomBesideFooterToolbar(Window(), m_setUpLanguage);
    const HWND toolbar =
        SetUpToolbar(Control(IDC_PAGE_ALIGN_TOOLBAR), m_module, kAlignButtons, 14, m_toolbarBitmaps);
    SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
    ShowWindow(toolbar, SW_SHOW);
}

// Only the buttons are disabled: the toolbar itself still shows what they are for under the mouse.
void ApiCtrlSetSecurityPkg::ShowFontStyle(bool enabled) const {
    const HWND toolbar = Control(IDC_PAGE_STYLE_TOOLBAR);
    for (const ToolButton& button : kStyleButtons) {
        SetToolbarButton(toolbar, button.id, enabled && StyleBits(Watermark().style) & button.value, enabled);
    }
}

void ApiCtrlSetSecurityPkg::ShowFooterAlign(bool enabled) const {
    const HWND toolbar = Control(IDC_PAGE_ALIGN_TOOLBAR);
    for (const ToolButton& button : kAlignButtons) {
        const bool chosen = enabled && Watermark().footerAlignment == static_cast<Alignment>(button.value);
        SetToolbarButton(toolbar, button.id, chosen, enabled);
    }
}

// A click has pressed or released the button by now and a key has not, so only the watermark is asked.
// False when the id is no button that can be used.
bool ApiCtrlSetSecurityPkg::OnToolbarCommand(int id) {
    const ToolButton* const style = std::ranges::find(kStyleButtons, id, &ToolButton::id);
    const ToolButton* const alignment = std::ranges::find(kAlignButtons, id, &ToolButton::id);
    if (style != std::end(kStyleButtons) && IsButtonEnabled(Control(IDC_PAGE_STYLE_TOOLBAR), id)) {
        m_pEditSettings->Set(FieldId::Style, StyleBits(Watermark().style) ^ style->value);
    } else if (alignment != std::end(kAlignButtons) && IsButtonEnabled(Control(IDC_PAGE_ALIGN_TOOLBAR), id)) {
        m_pEditSettings->Set(FieldId::FooterAlignment, alignment->value);
    } else {
        return false;
    }
    return true;
}
