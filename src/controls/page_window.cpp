// The page's window: its messages, its painting, and the boxes and tips that it shows.
#include "controls/security_page.h"

#include "base/resources.h"
#include "dialogs/id_preview.h"
#include "dialogs/watermark_preview.h"
#include "host/driver_values.h"
#include "ui/controls.h"
#include "ui/help.h"

namespace {

constexpr int kIconTop = 3;

constexpr std::pair<int, UINT> kIcons[] = {{IDC_PAGE_ANGLE_ICON, IDP_ANGLE},
                                           {IDC_PAGE_CONTRAST_ICON, IDP_CONTRAST},
                                           {IDC_PAGE_DENSITY_ICON, IDP_DENSITY},
                                           {IDC_PAGE_PATTERN_ICON, IDP_PATTERN}};

// The control is empty, and only says where the icon goes. Nothing is kept between paints: the icon is read
// once for its size and again to be drawn.
void DrawIconInControl(HDC context, HWND page, HMODULE module, int control, UINT picture) {
    const RECT place = GetControlRect(page, control);
    const SIZE size = PictureSize(LoadPngResource(module, picture).Get());
    RECT area{0, 0, size.cx, size.cy};
    OffsetRect(&area, place.left + std::max((place.right - place.left - size.cx) / 2, 0L),
               place.top + kIconTop);
    DrawTransparentPicture(context, area, LoadPngResource(module, picture).Get(), kArtworkBackground);
}

}  // namespace

INT_PTR CALLBACK ApiCtrlSetSecurityPkg::DlgProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    auto* const page = reinterpret_cast<ApiCtrlSetSecurityPkg*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!page) return FALSE;
    if (message != WM_NCDESTROY) return page->IsSetUp() && page->HandleMessage(message, first, second);

    // The host may destroy its sheet, and the page with it, long before it deletes the collection.
    page->m_window.Release();
    page->m_hLockButton.Reset();
    page->m_tooltip.Destroy();
    return FALSE;
}

INT_PTR ApiCtrlSetSecurityPkg::HandleMessage(UINT message, WPARAM first, LPARAM second) {
    switch (message) {
        case WM_PAINT: OnPaint(); return TRUE;
        case WM_HELP: OnHelp(*reinterpret_cast<const HELPINFO*>(second)); return TRUE;
        case WM_CONTEXTMENU: return TRUE;
        case WM_COMMAND: OnCommand(LOWORD(first), HIWORD(first)); break;
        case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(second)); break;
        case WM_HOTKEY: OnHotKey(HIWORD(second)); break;
        case WM_DESTROY: OnDestroy(); break;
    }
    return FALSE;
}

// A host may close its sheet without leaving the page.
void ApiCtrlSetSecurityPkg::OnDestroy() {
    if (m_bOkPressed) ReconcileWithHost();
}

void ApiCtrlSetSecurityPkg::OnPaint() {
    const Painting painting(Window());
    const HDC context = painting.Get().hdc;
    DrawPageIcons(context);

    const RECT area = GetControlRect(Window(), IDC_PAGE_PREVIEW);
    if (!RectVisible(context, &area)) return;
    const PreviewHost host{Window(), Job(), HostSystem(), &Driver(), Driver().GetDevMode()};
    if (m_nOption == MarkKind::Watermark) {
        CDrawPreview(host, m_pEditSettings, m_bOn).Draw(context, IDC_PAGE_PREVIEW);
    } else if (m_nOption == MarkKind::IDTracking) {
        const std::optional<IDTrackingRecord> tracking = TrackingToShow();
        CIDTPreview(host, tracking ? &*tracking : nullptr).Draw(context, IDC_PAGE_PREVIEW);
    }
}

void ApiCtrlSetSecurityPkg::DrawPageIcons(HDC context) const {
    for (const auto& [control, picture] : kIcons)
        DrawIconInControl(context, Window(), m_module, control, picture);
}

void ApiCtrlSetSecurityPkg::RedrawPreview() const {
    RedrawArea(Window(), GetControlRect(Window(), IDC_PAGE_PREVIEW), true);
}

void ApiCtrlSetSecurityPkg::OnHelp(const HELPINFO& request) const {
    const char* const topic = request.iCtrlId == IDC_PAGE_EDIT ? kWatermarkTopic : kPageTopic;
    ShowHtmlHelp(Driver(), m_language, m_text.codePage, topic);
}

void ApiCtrlSetSecurityPkg::SetControlTooltip(UINT textId, HWND control) {
    m_tooltip.SetText(Window(), control, m_language,
                      StripEllipsis(StripMnemonic(LoadString(textId), m_language), m_language));
}

// Wide on every host, and with the flags as they are given.
int ApiCtrlSetSecurityPkg::ShowMessage(std::wstring_view text, std::wstring_view caption, UINT flags) const {
    return TextMode().ShowMessage(Window(), text, caption, flags);
}

// The page's own message service reads right to left in those languages.
int ApiCtrlSetSecurityPkg::ShowMessage(UINT textId, UINT captionId, UINT flags) const {
    return m_text.ShowMessage(Window(), LoadString(textId), LoadString(captionId),
                              flags | ReadingFlags(IsRightToLeft(m_language)));
}

int ApiCtrlSetSecurityPkg::AskToSave(UINT buttons) const {
    const std::wstring caption = HostString(Driver(), kHostCaption);
    const std::wstring format = HostString(Driver(), kHostSaveQuestion, MAX_PATH);
    wchar_t question[1025] = {};  // The most that wsprintfW writes.
    wsprintfW(question, format.c_str(), HostString(Driver(), kHostSaveSubject).c_str());
    return ShowMessage(question, caption,
                       buttons | MB_ICONEXCLAMATION | ReadingFlags(IsRightToLeft(m_language)));
}
