// Making the page's window, and setting the page up each time the host shows it.
#include "controls/security_page.h"

#include <commctrl.h>

#include "base/resources.h"
#include "controls/page_language.h"
#include "controls/plugin_block.h"
#include "formats/page_range.h"
#include "ui/color_offer.h"
#include "ui/controls.h"
#include "ui/ui_language.h"

namespace {

constexpr ControlText kTexts[] = {{IDC_PAGE_WATERMARKS_LABEL, IDS_SELECT_WATERMARK},
                                  {IDC_PAGE_NEW, IDS_NEW},
                                  {IDC_PAGE_DELETE, IDS_DELETE},
                                  {IDC_PAGE_LINES_LABEL, IDS_LINES_OF_TEXT},
                                  {IDC_PAGE_FONT_LABEL, IDS_FONT},
                                  {IDC_PAGE_ANGLE_LABEL, IDS_ANGLE},
                                  {IDC_PAGE_GUARD, IDS_GUARD_PATTERN},
                                  {IDC_PAGE_PATTERN_LABEL, IDS_PATTERNS},
                                  {IDC_PAGE_COLOR_LABEL, IDS_COLOR},
                                  {IDC_PAGE_DENSITY_LABEL, IDS_DENSITY},
                                  {IDC_PAGE_CONTRAST_LABEL, IDS_CONTRAST},
                                  {IDC_PAGE_PRINT_SAMPLE, IDS_PRINT_SAMPLE},
                                  {IDC_PAGE_NAME_LABEL, IDS_WATERMARK_NAME},
                                  {IDC_PAGE_SAVE, IDS_SAVE},
                                  {IDC_PAGE_PRINT_ONTO_LABEL, IDS_PRINT_ONTO},
                                  {IDC_PAGE_RANGE_HINT, IDS_PAGE_RANGE_HINT},
                                  {IDC_PAGE_FRONT_COVER, IDS_FRONT_COVER},
                                  {IDC_PAGE_FOOTER, IDS_PRINT_AS_FOOTER},
                                  {IDC_PAGE_OVERPRINT, IDS_OVERPRINT}};

}  // namespace

// Hidden. Without the host's driver, or an installer to find the strings by, there is no window.
void ApiCtrlSetSecurityPkg::CreatePageWindow(HWND parent) {
    m_bInitialised = m_bWindowPrepared = m_bOkPressed = false;
    if (!HostDriver()) return;
    m_language = SettleUiLanguage(Driver());
    if (!m_strings) m_strings = CResourceHandler::For(Driver());
    if (!m_strings) return;

    const PageTemplate chosen = ChooseTemplate(m_language, Driver().GetUILanguage());
    m_setUpLanguage = SetUpLanguage(m_language, Driver().GetUILanguage(), !m_font);
    m_text.ansi = IsAnsiHost(HostSystem());
    m_text.codePage = chosen.codePage;
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    m_window.Reset(m_text.ansi
                       ? CreateDialogParamA(m_module, MAKEINTRESOURCEA(chosen.id), parent, DlgProc, 0)
                       : CreateDialogParamW(m_module, MAKEINTRESOURCEW(chosen.id), parent, DlgProc, 0));
    if (m_window) SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Starts again from what the host has stored. A page that gets no DEVMODE or no block takes no input.
void ApiCtrlSetSecurityPkg::InitPage() {
    m_bInitialised = false;
    if (!HostDriver() || !m_strings) return;
    m_accessKeys = AccessKeysFor(UiLanguage(Driver()));
    if (!std::exchange(m_bWindowPrepared, true)) PrepareWindow();
    // Without them the controls stay as they are, and none of them acts.
    const auto block =
        Driver().GetDevMode() && Job().Exists() ? LoadPluginBlock(Driver(), HostSystem()) : std::nullopt;
    if (!block) return;

    m_pluginData = *block;
    m_bPendingTab = false;
    m_bUserValues = Driver().UsesUserValues();
    m_bEditable = Driver().IsEditable() || m_hostFlag;
    m_bColorOffered = OfferColor(Driver(), Job());
    LoadLists();
    m_pluginData.temporaryLists = 0;
    InitEditingControls();
    m_bInitialised = true;

    resetMenuParam(false);
    // A locked page shows the pages that are chosen, though nothing there can change them.
    RefreshPageSelection();
    CreateLockButton();
    m_setUpLanguage = m_language;
    // Laid out, the page goes by the language that the host gives now, and by none without a UI record: the
    // reading order of its messages, its help and its tooltips follow that; its access keys stay.
    m_language = UI().Exists() ? UiLanguage(Driver()) : LANGID{0};
    // The host's lock decides. A device that the page refuses, or a page that may not be edited, has
    // disabled the list, which then takes no focus.
    if (!IsPageLocked(Driver())) FocusControl(Window(), IDC_PAGE_WATERMARKS);
}

// What is done once in a window's life.
void ApiCtrlSetSecurityPkg::PrepareWindow() {
    SetControlTexts();
    LimitText(Window(), {IDC_PAGE_NAME, IDC_PAGE_LINE_TEXT_1, IDC_PAGE_LINE_TEXT_2, IDC_PAGE_LINE_TEXT_3},
              kNameSize - 1);
    LimitText(Window(), {IDC_PAGE_RANGE}, kMaxPageListLength);

    m_toolbarBitmaps.clear();
    CreateFontStyleToolbar();
    CreateFooterAlignToolbar();
    SubclassButtons();
    SubclassIconAndToolbars();
    RelayoutForLanguage(Window(), Driver());
}

void ApiCtrlSetSecurityPkg::SetControlTexts() {
    if (!m_font) m_font = CreateUiFont(Window(), PageFont(Driver()));
    m_text.SetText(Window(), LoadString(IDS_TITLE));
    for (const ControlText& text : kTexts) {
        SetControlFont(Window(), {text.control}, m_font.Get());
        m_text.SetText(Window(), text.control, LoadString(text.textId));
    }
    // The line kinds keep the template's font.
    for (const LineControls& line : kPageLines) SetControlFont(Window(), {line.edit}, m_font.Get());
    SetControlFont(Window(),
                   {IDC_PAGE_WATERMARKS, IDC_PAGE_NAME, IDC_PAGE_FONT, IDC_PAGE_FONT_SIZE, IDC_PAGE_PATTERN,
                    IDC_PAGE_COLOR, IDC_PAGE_DENSITY, IDC_PAGE_CONTRAST, IDC_PAGE_PRINT_ONTO},
                   m_font.Get());
}
