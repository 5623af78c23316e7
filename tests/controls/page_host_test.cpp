#include "controls/page_test.h"
#include "controls/security_page.h"
#include "driver/spooler.h"
#include "host/quality_records.h"
#include "ui/controls.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using PageHost = PageTest;

// Notes the tooltip window that the module makes while the redirect lives.
standin::ImportRedirect CatchTooltip(HMODULE module, HWND& tooltip) {
    return REDIRECT_IMPORT({module}, CreateWindowExW, [&tooltip](auto style, auto name, auto... rest) {
        const HWND window = CreateWindowExW(style, name, rest...);
        if (name == std::wstring_view(TOOLTIPS_CLASSW)) tooltip = window;
        return window;
    });
}

// The text that the page's tooltip holds for a control.
std::wstring TipOf(HWND tooltip, HWND page, HWND control) {
    wchar_t text[MAX_PATH] = {};
    TTTOOLINFOW tool{.cbSize = offsetof(TTTOOLINFOW, lpReserved),
                     .hwnd = page,
                     .uId = reinterpret_cast<UINT_PTR>(control),
                     .lpszText = text};
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST_F(PageHost, SlotsAreHarmlessWithoutAHostOrAWindow) {
    const auto collection = plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
    CApiControlSet& bare = *collection->GetControlSet(0, 2);
    const UniqueWindow parent = MakeOwnerWindow(plugin.Module());
    const auto callEverything = [&] {
        SIZE size{1, 1};
        EXPECT_EQ(bare.GetPageSize(&size)->cx, 0);
        EXPECT_FALSE(bare.Show(nullptr));
        EXPECT_TRUE(bare.Show(parent.Get()));
        bare.AttachHostData(&driver);
        bare.OnSetActive(0);
        EXPECT_TRUE(bare.OnKillActive(0) && bare.ValidatePage() && bare.OnApply() && bare.OnUnlock(nullptr));
    };
    callEverything();
    driver.hasInstaller = false;
    collection->SetHostDriver(&driver);
    callEverything();

    // With a window, but without a block to edit: what the set-up did before it stopped stays, and no
    // control acts.
    driver.hasInstaller = true;
    EXPECT_TRUE(bare.Show(parent.Get()));
    const HWND window = GetWindow(parent.Get(), GW_CHILD);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(TextOf(window, IDC_PAGE_NEW), L"&New");
    Click(window, IDC_PAGE_NEW);
    EXPECT_THAT(ItemsOf(window, IDC_PAGE_WATERMARKS), testing::IsEmpty());
    EXPECT_TRUE(bare.OnApply());
    EXPECT_FALSE(driver.Block());
}

// A page whose window cannot be made is set up all the same, and applies what the page with a window
// applies when the user changes nothing.
TEST_F(PageHost, PageWithoutAWindowIsSetUpAsOneWithAWindow) {
    Store(L"Mine");
    SecurityPkgPluginData& chosen = SetChoice(L"Mine", 6);
    chosen.pageSelection = PageSelection::Specified;
    SetFieldText(chosen.pageRange, "2-3");
    chosen.frontCover = true;
    const SecurityPkgPluginData stored = *driver.Block();
    Open();
    EXPECT_TRUE(sheet->Ok());
    const SecurityPkgPluginData applied = *driver.Block();
    EXPECT_FALSE(applied.frontCover);  // This printer offers no cover.

    driver.SetBlock(stored);
    sheet.emplace(driver, plugin);
    {
        const auto refused =
            REDIRECT_IMPORT({plugin.Module()}, CreateDialogParamW, [](auto...) -> HWND { return nullptr; });
        EXPECT_THROW(sheet->Open(), std::runtime_error);  // The stand-in's sheet wants a page to show.
    }
    EXPECT_FALSE(sheet->PageWindow());
    EXPECT_TRUE(sheet->Apply());
    EXPECT_TRUE(std::ranges::equal(BytesOf(*driver.Block()), BytesOf(applied)));
    EXPECT_EQ(AppliedName(), L"Mine");
    EXPECT_STREQ(driver.Block()->pageRange, "2-3");
}

TEST_F(PageHost, UnsavedEditsKeepTheSheetOpenWhileTheDriverIsAway) {
    Open();
    Click(page, IDC_PAGE_NEW);
    sheet->Collection().SetHostDriver(nullptr);
    EXPECT_FALSE(sheet->Page().OnApply());
    sheet->Collection().SetHostDriver(&driver);
    messages.Expect(kSaveQuestion, IDNO);
    EXPECT_TRUE(sheet->Page().OnApply());
}

TEST_F(PageHost, ShowingAgainDoublesNothing) {
    UseLanguage(0x0419);  // Russian moves the footer box twice over.
    Open();
    const RECT footer = GetControlRect(page, IDC_PAGE_FOOTER);
    const auto items = ItemsOf(page, IDC_PAGE_WATERMARKS);
    Pick(items.at(3));
    EXPECT_TRUE(sheet->Page().Show(nullptr));
    EXPECT_FALSE(IsWindowVisible(page));
    EXPECT_EQ(Picked(), items.at(0));  // Hidden, the page starts again from what the job holds.
    EXPECT_TRUE(sheet->Page().Show(sheet->Window()));

    EXPECT_EQ(sheet->PageWindow(), page);
    const RECT after = GetControlRect(page, IDC_PAGE_FOOTER);
    EXPECT_TRUE(EqualRect(&footer, &after));
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_PAGE_STYLE_TOOLBAR, TB_BUTTONCOUNT, 0, 0), 2);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_PRINT_ONTO).size(), 4u);
    Press(IDC_PAGE_NEW, VK_RETURN);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 8u);

    // A new sheet gets a new window.
    sheet->Cancel();
    sheet->Open();
    page = sheet->PageWindow();
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_PAGE_ALIGN_TOOLBAR, TB_BUTTONCOUNT, 0, 0), 3);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 7u);
}

// Every showing sets the page up again over the same buttons: each still does what it does once, passes
// its messages on to the button itself, and keeps its label in a script that the ANSI code page may lack.
TEST_F(PageHost, ShownTwiceOnItsWindowEachButtonActsOnceAndKeepsItsLabel) {
    standin::Spooler spooler(Modules());
    UseLanguage(0x0419);
    Open();
    for (int showing = 0; showing < 2; ++showing) ASSERT_TRUE(sheet->Page().Show(sheet->Window()));
    ASSERT_EQ(sheet->PageWindow(), page);
    EXPECT_EQ(TextOf(page, IDC_PAGE_NEW), L"&\u0414\u043E\u0431\u0430\u0432\u0438\u0442\u044C");
    EXPECT_EQ(TextOf(page, IDC_PAGE_DELETE), L"&\u0423\u0434\u0430\u043B\u0438\u0442\u044C");

    Press(IDC_PAGE_NEW, VK_RETURN);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 8u);
    Type(page, IDC_PAGE_NAME, L"Again");
    Press(IDC_PAGE_SAVE, VK_RETURN);
    EXPECT_EQ(Picked(), L"Again");
    EXPECT_EQ(Focused(), IDOK);

    messages.Expect(L"");  // The sample is on its way.
    Click(page, IDC_PAGE_PRINT_SAMPLE);
    EXPECT_EQ(spooler.jobs.size(), 1u);

    messages.Expect(L"", IDYES);  // Delete "Again"?
    Press(IDC_PAGE_DELETE, VK_RETURN);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 7u);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(sheet->Ok());
}

TEST_F(PageHost, TwoPagesKeepToThemselves) {
    Open();
    standin::PropertySheet other(driver, plugin);
    other.Open();
    SendDlgItemMessageW(other.PageWindow(), IDC_PAGE_NEW, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(Picked(), L"[None]");
    other.DeleteCollection();
    Press(IDC_PAGE_NEW, VK_RETURN);
    EXPECT_EQ(Picked(), L"Undefined_01");
}

// The host's lists take the place of the edited entry, and the page shows what OK then stores.
TEST_F(PageHost, AttachingAgainReloadsTheListsUnderAnOpenEdit) {
    Store(L"Mine");
    Open(L"Mine");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Dropped");
    sheet->Collection().AttachHostData(&driver);
    const std::wstring shown = TextOf(page, IDC_PAGE_LINE_TEXT_1);
    EXPECT_EQ(shown, L"Mine");
    ApplyEdits();
    EXPECT_EQ(std::wstring(FieldText(Stored(L"Mine").lineTexts[0])), shown);

    Click(page, IDC_PAGE_NEW);
    sheet->Collection().AttachHostData(&driver);
    EXPECT_EQ(Picked(), L"[None]");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Mine"));
}

// Edits of a watermark that the host has since replaced with a stored ID-tracking choice, showing the page
// again, are nobody's to save: OK asks nothing and applies the host's choice.
TEST_F(PageHost, EditsLeftBehindByATrackingChoiceAreNotAskedAbout) {
    Store(L"Mine");
    Open(L"Mine");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Dropped");
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    sheet->Page().Show(sheet->Window());
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->option, MarkKind::IDTracking);
    EXPECT_EQ(AppliedName(), L"Sample 2");
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Mine");
}

TEST_F(PageHost, OldBlockOpensOnTheFirstBuiltInWatermark) {
    SetChoice(L"Of an old version", 3).header.version = 290;
    Open();
    EXPECT_EQ(Picked(), L"Confidential 1");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->header.version, 346u);
    EXPECT_EQ(AppliedName(), L"Confidential 1");
}

TEST_F(PageHost, PrinterLanguageWithoutMarksShowsNoneAndKeepsTheChoice) {
    SetChoice(L"Copy", 3);
    driver.UI().Language().Set(Pdl::Unmarked);
    Open();
    EXPECT_EQ(Picked(), L"[None]");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(AppliedName(), L"Copy");
}

TEST_F(PageHost, ResolutionIsHeldWhileAMarkIsChosen) {
    const QualitySettings settings = QualitySettings::Of(driver);
    settings.Choice().Set(kCustomChoice);
    settings.Dpi().Set(1200);
    settings.CustomDpi().Set(1200);
    Open(L"Copy");
    EXPECT_TRUE(sheet->Page().OnKillActive(0));
    EXPECT_EQ(settings.Dpi(), 600u);

    sheet->Page().OnSetActive(0);
    Pick(L"[None]");
    EXPECT_TRUE(sheet->Page().OnApply());
    EXPECT_EQ(settings.Dpi(), 1200u);

    // A host may close its sheet without leaving the page.
    for (const auto& [button, dpi] : {std::pair(IDCANCEL, 1200u), std::pair(IDOK, 600u)}) {
        Open(L"Copy");
        SendMessageW(page, WM_COMMAND, button, 0);
        sheet.reset();
        EXPECT_EQ(settings.Dpi(), dpi);
    }
}

TEST_F(PageHost, HelpShowsThePagesTopic) {
    Open();
    HELPINFO request{.cbSize = sizeof request, .iCtrlId = IDC_PAGE_GUARD};
    SendMessageW(page, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_THAT(driver.helpShown, ElementsAre(EndsWith("XRGKEN84.CHM::59190.html")));
}

TEST_F(PageHost, TooltipNamesWhatIsUnderTheMouse) {
    driver.SetPassword("Secret");
    driver.UI().SettingsLocked().Set(true);
    driver.UI().KeepsLockButton().Set(true);
    HWND tooltip = nullptr;
    const auto spy = CatchTooltip(plugin.Module(), tooltip);
    Open();
    const std::tuple<int, int, const wchar_t*> cases[] = {{IDC_PAGE_ANGLE_ICON, 0, L"Angle"},
                                                          {IDC_PAGE_STYLE_TOOLBAR, 22, L"Bold"},
                                                          {IDC_PAGE_STYLE_TOOLBAR, 23, L"Italic"},
                                                          {IDC_PAGE_ALIGN_TOOLBAR, 20, L"Align Left"},
                                                          {IDC_PAGE_ALIGN_TOOLBAR, 41, L"Align Center"},
                                                          {IDC_PAGE_ALIGN_TOOLBAR, 42, L"Align Right"},
                                                          {IDC_PAGE_LOCK, 0, L"Unlock"}};
    for (const auto& [id, x, tip] : cases) {
        const HWND control = GetDlgItem(id == IDC_PAGE_LOCK ? sheet->Window() : page, id);
        SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
        EXPECT_EQ(TipOf(tooltip, page, control), tip);
    }
    sheet->DeleteCollection();
    EXPECT_FALSE(IsWindow(tooltip));
}

// A toolbar whose buttons cannot be used now still takes the mouse, and says what they are for.
TEST_F(PageHost, ToolbarShowsItsTipWhileItsButtonsCannotBeUsed) {
    HWND tooltip = nullptr;
    const auto spy = CatchTooltip(plugin.Module(), tooltip);
    Open(L"Copy");
    ASSERT_EQ(ToolState(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_LEFT), 0);
    const HWND toolbar = GetDlgItem(page, IDC_PAGE_ALIGN_TOOLBAR);
    RECT area{};
    GetWindowRect(toolbar, &area);
    SetCursorPos(area.left + 5, (area.top + area.bottom) / 2);
    Pump();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(TipOf(tooltip, page, toolbar), L"Align Left");
}

TEST_F(PageHost, TooltipIsWiderForThaiAndMirroredForArabicAndHebrewOnly) {
    const struct {
        LANGID language;
        LRESULT width;
        bool mirrored;
    } cases[] = {{0x041E, 300, false},
                 {0x0409, 200, false},
                 {0x040D, 200, true},
                 {0x0401, 200, true},
                 {0x0429, 200, false}};
    for (const auto& c : cases) {
        HWND tooltip = nullptr;
        const auto spy = CatchTooltip(plugin.Module(), tooltip);
        UseLanguage(c.language);
        Open();
        SendDlgItemMessageW(page, IDC_PAGE_ANGLE_ICON, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
        ASSERT_TRUE(tooltip) << c.language;
        EXPECT_EQ(SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), c.width) << c.language;
        EXPECT_EQ((GetWindowLongW(tooltip, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, c.mirrored) << c.language;
    }
}

TEST(StripEllipsis, CutsLeftToRightTextsAndOnlyRemovesTheDotsFromOthers) {
    constexpr LANGID kHebrew = 0x040D;
    EXPECT_EQ(StripEllipsis(L"Open\u2026", kEnglishUnitedStates), L"Open");
    EXPECT_EQ(StripEllipsis(L"a\u2026b...c", kEnglishUnitedStates), L"a\u2026b");
    EXPECT_EQ(StripEllipsis(L"...a", kHebrew), L"a");
}

// A tip loses one mark; an item of a list loses every mark before a letter.
TEST(AccessMarks, TipsAndListItemsShowNoMark) {
    constexpr LANGID kJapanese = 0x0411;
    const struct {
        const wchar_t* label;
        LANGID language;
        const wchar_t* tip;
        const wchar_t* item;
    } cases[] = {
        {L"&New", kEnglishUnitedStates, L"New", L"New"},
        {L"Save && Close", kEnglishUnitedStates, L"Save & Close", L"Save & Close"},
        {L"A & B", kEnglishUnitedStates, L"A & B", L"A & B"},
        {L"&Print &onto", kEnglishUnitedStates, L"Print &onto", L"Print onto"},
        {L"Fish &", kEnglishUnitedStates, L"Fish ", L"Fish &"},
        {L"New(&N)", kJapanese, L"New", L"New"},
        {L"(&N)New &x", kJapanese, L"New &x", L"New &x"},
        {L"New(&", kJapanese, L"New", L"New"},
        // A text in the other form than the page's language, as an English fallback is on an East Asian
        // page and a Japanese table on an English one.
        {L"Only on &specified pages", kJapanese, L"Only on specified pages", L"Only on specified pages"},
        {L"\u30ED\u30C3\u30AF\u89E3\u9664(&U)", kEnglishUnitedStates, L"\u30ED\u30C3\u30AF\u89E3\u9664",
         L"\u30ED\u30C3\u30AF\u89E3\u9664"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripMnemonic(c.label, c.language), c.tip) << &c - cases;
        EXPECT_EQ(RemoveAccessMark(c.label, c.language), c.item) << &c - cases;
    }
}

// The texts come from the user's Windows, or from English where Windows has no font for them, while the
// host's language lays out the page: neither a list nor a tip shows a mark in either form of the texts.
const struct MixedLanguages {
    Languages languages;
    bool japaneseFont, japaneseTexts;
} kMixedLanguages[] = {
    {{0, 0, 0x0411, 0x0409}, true, false},
    {{0, 0, 0x0411, 0x0411}, false, false},
    {{0, 0, 0x0409, 0x0411}, true, true},
    {{0, 0, 0x0411, 0x0411}, true, true},
};

class MixedLanguagePage : public PageTest {
protected:
    // Windows names one face of the Japanese character set, or none, until the end of the scope.
    standin::ImportRedirect Use(const MixedLanguages& mixed) {
        UseLanguages(mixed.languages);
        return FAKE(EnumFontFamiliesExW, [font = mixed.japaneseFont](
                                             HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            if (wanted->lfCharSet != SHIFTJIS_CHARSET || !font) return 1;
            const LOGFONTW face{.lfCharSet = SHIFTJIS_CHARSET, .lfFaceName = L"Ms UI Gothic"};
            const TEXTMETRICW metrics{};
            return found(&face, &metrics, TRUETYPE_FONTTYPE, data);
        });
    }
};

TEST_F(MixedLanguagePage, PrintOntoShowsNoMark) {
    const std::vector<std::wstring> english = {L"All pages", L"First page only",
                                               L"All pages except first page", L"Only on specified pages"};
    const std::vector<std::wstring> japanese = {L"\u3059\u3079\u3066\u306E\u30DA\u30FC\u30B8",
                                                L"\u6700\u521D\u306E\u30DA\u30FC\u30B8\u306E\u307F",
                                                L"\u6700\u521D\u306E\u30DA\u30FC\u30B8\u4EE5\u5916",
                                                L"\u6307\u5B9A\u3057\u305F\u30DA\u30FC\u30B8\u306E\u307F"};
    for (const MixedLanguages& mixed : kMixedLanguages) {
        const auto fonts = Use(mixed);
        Open();
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_PRINT_ONTO), mixed.japaneseTexts ? japanese : english)
            << mixed.languages;
        if (&mixed == kMixedLanguages) {
            Pick(ItemsOf(page, IDC_PAGE_WATERMARKS)[1]);
            Choose(page, IDC_PAGE_PRINT_ONTO, english.back());
            Screenshot(L"japanese_with_english_texts");
        }
        sheet.reset();
    }
}

TEST_F(MixedLanguagePage, LockButtonsTipShowsNoMark) {
    driver.SetPassword("Secret");
    driver.UI().SettingsLocked().Set(true);
    driver.UI().KeepsLockButton().Set(true);
    for (const MixedLanguages& mixed : kMixedLanguages) {
        const auto fonts = Use(mixed);
        HWND tooltip = nullptr;
        const auto spy = CatchTooltip(plugin.Module(), tooltip);
        Open();
        const HWND lock = GetDlgItem(sheet->Window(), IDC_PAGE_LOCK);
        SendMessageW(lock, WM_MOUSEMOVE, 0, MAKELPARAM(1, 5));
        ASSERT_TRUE(tooltip) << mixed.languages;
        EXPECT_EQ(TipOf(tooltip, page, lock),
                  mixed.japaneseTexts ? L"\u30ED\u30C3\u30AF\u89E3\u9664" : L"Unlock")
            << mixed.languages;
        sheet.reset();
    }
}

// The page's font goes to the controls that it names; the kinds of the lines keep the template's.
TEST_F(PageHost, LineKindsKeepTheTemplatesFont) {
    const auto faceOf = [&](HWND window) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
        return std::wstring(font.lfFaceName);
    };
    UseLanguage(0x0411);  // Japanese
    Open();
    EXPECT_EQ(faceOf(page), L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
    for (const LineControls& line : kPageLines) {
        EXPECT_EQ(faceOf(GetDlgItem(page, line.kindCombo)), faceOf(page)) << line.kindCombo;
        EXPECT_EQ(faceOf(GetDlgItem(page, line.edit)), L"Ms UI Gothic") << line.edit;
    }
}

// The template id that the host is told is the page's to set; its window is made from the template of its
// language whatever that id says.
TEST_F(PageHost, ReportsTheTemplateIdThatItIsGivenAndIsMadeFromItsLanguagesTemplate) {
    UseLanguage(0x0411);  // Japanese
    sheet.emplace(driver, plugin);
    CApiControlSet& slots = sheet->Page();
    EXPECT_EQ(slots.GetTemplateId(), 2500U);
    static_cast<ApiCtrlSetSecurityPkg&>(slots).SetTemplateId(IDD_PAGE_PLAIN);
    EXPECT_EQ(slots.GetTemplateId(), UINT{IDD_PAGE_PLAIN});

    sheet->Open();
    LOGFONTW font{};
    const HWND window = sheet->PageWindow();
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(slots.GetTemplateId(), UINT{IDD_PAGE_PLAIN});
}

TEST_F(PageHost, RightToLeftPageIsMirroredAndSoAreItsMessages) {
    UseLanguage(0x0401);  // Arabic
    Open();
    Click(page, IDC_PAGE_NEW);
    Click(page, IDC_PAGE_FOOTER);
    Screenshot(L"right_to_left");
    EXPECT_LT(GetControlRect(page, IDC_PAGE_PREVIEW).left, GetControlRect(page, IDC_PAGE_WATERMARKS).left);
    EXPECT_EQ(TextOf(page, IDC_PAGE_PRINT_ONTO).find_first_of(L"(&)"), std::wstring::npos);
    // The boxes that the page's own message service shows read right to left; the checks of a save and the
    // sample's notice do not.
    standin::Spooler spooler(Modules());
    for (const int id : {IDC_PAGE_NEW, IDC_PAGE_DELETE, IDC_PAGE_SAVE, IDC_PAGE_PRINT_SAMPLE}) {
        if (id == IDC_PAGE_SAVE) Type(page, IDC_PAGE_NAME, L" ");
        messages.Expect(L"", id == IDC_PAGE_PRINT_SAMPLE ? IDOK : IDCANCEL);
        Click(page, id);
    }
    ASSERT_EQ(messages.shown.size(), 4U);
    EXPECT_EQ(messages.shown[0].flags, MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_RIGHT | MB_RTLREADING);
    EXPECT_EQ(messages.shown[1].flags, MB_YESNO | MB_ICONEXCLAMATION | MB_RIGHT | MB_RTLREADING);
    EXPECT_EQ(messages.shown[2].flags, UINT{MB_ICONEXCLAMATION});
    EXPECT_EQ(messages.shown[3].flags, UINT{MB_OK});

    wchar_t wide[MAX_PATH];
    char bytes[MAX_PATH];
    EXPECT_TRUE(static_cast<ApiCtrlSetSecurityPkg&>(sheet->Page()).LoadStringPair(IDS_SAVE, wide, bytes));
    EXPECT_EQ(wide, TextOf(page, IDC_PAGE_SAVE));
    EXPECT_EQ(Widen(bytes, 1256), wide);
}

// A host that gives no UI record leaves the laid-out page with no language of its own: an Arabic page's
// messages then read left to right. Its access keys stay those of the host's language.
TEST_F(PageHost, WithoutAUIRecordTheLaidOutPageHasNoLanguageButKeepsItsKeys) {
    driver.uiRecord.clear();
    for (const auto& [language, newKey] : {std::pair(LANGID{0x0401}, 'A'), {LANGID{0x0407}, 'H'}}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        Open();
        const size_t items = ItemsOf(page, IDC_PAGE_WATERMARKS).size();
        SendMessageW(page, WM_HOTKEY, 0, MAKELPARAM(0, newKey));
        Pump();
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), items + 1);
        Click(page, IDC_PAGE_FOOTER);
        messages.Expect(L"", IDCANCEL);
        Click(page, IDC_PAGE_NEW);
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown[0].flags, UINT{MB_YESNOCANCEL | MB_ICONEXCLAMATION});
        messages.shown.clear();
    }
}

}  // namespace
