#include <cstring>

#include "controls/page_test.h"
#include "formats/password_cipher.h"
#include "host/driver_values.h"
#include "host/quality_records.h"
#include "module/stored_lists.h"
#include "support/built_in_names.h"
#include "ui/controls.h"

namespace {

class PageLock : public PageTest {
protected:
    PageLock() {
        Store(L"Mine", [](SecurityWatermarkRecord& record) { record.footer = true; });
        SecurityPkgPluginData& block = SetChoice(L"Mine", 6);
        block.pageSelection = PageSelection::Specified;
        SetFieldText(block.pageRange, "2-");  // A job may hold this, though a user could not enter it.
    }

    void OpenLocked() {
        driver.SetPassword("Secret");
        driver.UI().SettingsLocked().Set(true);
        driver.UI().KeepsLockButton().Set(true);
        Open();
    }
    HWND LockButton() const { return GetDlgItem(sheet->Window(), IDC_PAGE_LOCK); }
    void TryUnlock(const std::function<void(HWND)>& use) const {
        WithDialog([&] { SendMessageW(LockButton(), WM_LBUTTONDOWN, MK_LBUTTON, 0); }, use);
    }
    void TryUnlock(std::wstring_view password, int button = IDOK) const {
        TryUnlock([&](HWND dialog) {
            Type(dialog, IDC_PASSWORD, password);
            Click(dialog, button);
        });
    }

    void ExpectNothingCanBeChanged() {
        // Only the toolbars, whose buttons are all disabled.
        EXPECT_THAT(UsableControls(), testing::ElementsAre(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ALIGN_TOOLBAR));
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_ANGLE_SPIN));
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PREVIEW));
        EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"2-");
        EXPECT_EQ(ToolState(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_BOLD), 0);
        EXPECT_EQ(ToolState(IDC_PAGE_ALIGN_TOOLBAR, IDC_PAGE_ALIGN_LEFT), 0);
        const SecurityPkgPluginData block = *driver.Block();
        for (const int id :
             {IDC_PAGE_NEW, IDC_PAGE_DELETE, IDC_PAGE_GUARD, IDC_PAGE_BOLD, IDC_PAGE_ALIGN_RIGHT}) {
            SendMessageW(page, WM_COMMAND, id, 0);
            SendDlgItemMessageW(page, id, WM_KEYDOWN, VK_RETURN, 1);
        }
        SendMessageW(page, WM_HOTKEY, 0, MAKELPARAM(0, 'A'));
        Pump();
        EXPECT_TRUE(sheet->Apply());
        EXPECT_TRUE(std::ranges::equal(BytesOf(*driver.Block()), BytesOf(block)));
        EXPECT_EQ(StoredCustomNames(), Names{L"Mine"});
        EXPECT_FALSE(driver.user.Has("Qz_IsPluginChanged"));
    }
};

TEST_F(PageLock, EveryKindOfLockHoldsFromShowOn) {
    const auto lockBy = [](HostFlag flag) { return [flag](bool on) { flag.Set(on); }; };
    const std::function<void(bool)> locks[] = {
        lockBy(driver.UI().SettingsLocked()), lockBy(driver.UI().SettingsHeld()),
        lockBy(driver.Settings().PageLocked()), [&](bool on) { driver.editable = !on; },
        [&](bool on) {
            driver.UI().ChecksQualityMode().Set(on);
            QualitySettings::Of(driver).QualityMode().Set(10);
        }};
    for (const auto& lock : locks) {
        Open();
        EXPECT_TRUE(IsEnabled(page, IDC_PAGE_NAME));
        lock(true);
        sheet->Page().Show(sheet->Window());
        ExpectNothingCanBeChanged();
        EXPECT_FALSE(LockButton());  // There is no password.
        lock(false);
    }
    // Under each of them the list is disabled, and does not take the focus as the page is set up.
    for (const auto& lock : locks) {
        lock(true);
        Open();
        EXPECT_NE(Focused(), IDC_PAGE_WATERMARKS);
        lock(false);
    }
}

TEST_F(PageLock, HostFlagMakesThePageEditable) {
    driver.editable = false;
    sheet.emplace(driver, plugin).Page().SetFlag(1);
    sheet->Open();
    EXPECT_TRUE(IsEnabled(sheet->PageWindow(), IDC_PAGE_NAME));
}

TEST_F(PageLock, OnlyTheRightPasswordAndOkUnlock) {
    driver.UI().SettingsHeld().Set(true);
    OpenLocked();
    Screenshot(L"locked");
    EXPECT_TRUE(sheet->Page().OnUnlock(GetDlgItem(sheet->Window(), IDOK)));

    messages.Expect(L"The password is incorrect");
    TryUnlock(L"secret");
    TryUnlock(L"Secret", IDCANCEL);
    for (const int button : {IDCANCEL, IDOK}) {
        if (button == IDOK) messages.Expect(L"The password is incorrect");
        TryUnlock([&](HWND dialog) {
            driver.shared.Delete(kPasswordValue);
            Click(dialog, button);
        });
        driver.SetPassword("Secret");
    }
    ExpectNothingCanBeChanged();

    TryUnlock(L"Secret");
    EXPECT_FALSE(LockButton());
    EXPECT_EQ(FieldText(driver.UI().TypedPassword()), "");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_NAME));
    sheet->Page().OnSetActive(0);
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_WATERMARKS));
}

// The host may ask for the unlock with no window. Where there is no lock button, or no host yet, that
// asks for no password and changes nothing of the host's.
TEST_F(PageLock, AskingWithoutAWindowDoesNothing) {
    driver.SetPassword("Secret");
    driver.UI().KeepsLockButton().Set(true);
    Open();
    ASSERT_FALSE(LockButton());
    const auto ui = driver.uiRecord;
    WithDialogs([&] { EXPECT_TRUE(sheet->Page().OnUnlock(nullptr)); }, {});
    EXPECT_EQ(driver.uiRecord, ui);

    const auto collection = plugin.Create<CApiCtrlSetCollection>("CCtrlSetColnSecurityPkg");
    CApiControlSet* const withoutHost = collection->GetControlSet(0, 2);
    ASSERT_TRUE(withoutHost);
    WithDialogs([&] { EXPECT_TRUE(withoutHost->OnUnlock(nullptr)); }, {});
}

// A stored value of zeros is no password: no lock button is made, and a click on the button of a password
// that has become zeros since opens nothing and leaves the lock.
TEST_F(PageLock, ZerosAreNoPassword) {
    driver.Lock("");
    ASSERT_EQ(driver.shared.Get(kPasswordValue), Bytes(32));
    Open();
    EXPECT_FALSE(LockButton());
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NAME));

    OpenLocked();
    ASSERT_TRUE(LockButton());
    driver.SetPassword("");
    WithDialogs([&] { SendMessageW(LockButton(), WM_LBUTTONDOWN, MK_LBUTTON, 0); }, {});
    EXPECT_TRUE(LockButton());
    EXPECT_TRUE(driver.UI().SettingsLocked());
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NAME));
}

// The password is the value's first 32 bytes, as the host writes it, and what follows them is no part of
// it. First 32 bytes of zeros are no password, whatever the whole value deciphers to: there is no lock
// button, which would have opened to nothing typed, and the page stays locked.
TEST_F(PageLock, ThePasswordIsTheFirst32BytesOfTheStoredValue) {
    // Zeros, then what makes the whole value decipher to a text.
    Bytes zerosFirst(2 * kStoredPasswordSize);
    CPasswordCipher().Encipher(zerosFirst, "");
    std::fill_n(zerosFirst.begin(), kStoredPasswordSize, 0);
    std::string whole(zerosFirst.size(), '\0');
    ASSERT_GT(CPasswordCipher().Decipher(whole, zerosFirst), 0);

    OpenLocked();
    driver.shared.Set(kPasswordValue, zerosFirst);
    WithDialogs([&] { SendMessageW(LockButton(), WM_LBUTTONDOWN, MK_LBUTTON, 0); }, {});
    EXPECT_TRUE(driver.UI().SettingsLocked());
    Open();
    EXPECT_FALSE(LockButton());
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NAME));

    Bytes secretFirst(kStoredPasswordSize);
    CPasswordCipher().Encipher(secretFirst, "Secret");
    secretFirst.insert(secretFirst.end(), kStoredPasswordSize, 0x5A);
    driver.shared.Set(kPasswordValue, secretFirst);
    Open();
    ASSERT_TRUE(LockButton());
    TryUnlock(L"Secret");
    EXPECT_FALSE(driver.UI().SettingsLocked());
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_NAME));
}

// Unlocking enables the list as it is: a stored ID-tracking choice, which the list does not show, stays the
// job's.
TEST_F(PageLock, UnlockingKeepsAStoredTrackingChoice) {
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    OpenLocked();
    TryUnlock(L"Secret");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_WATERMARKS));
    EXPECT_EQ(Picked(), L"");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->option, MarkKind::IDTracking);
    EXPECT_EQ(driver.Block()->idTrackingIndex, 1u);
    EXPECT_EQ(AppliedName(), L"Sample 2");
}

// The host may lock the page again while it holds what the user did, and show it again. The password then
// leaves the list on what the page showed, and OK stores that.
TEST_F(PageLock, UnlockingKeepsWhatThePageShows) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::wstring picked, line;
        std::function<void()> check;
    } cases[] = {
        {"chosen", [&] { Pick(L"Copy"); }, L"Copy", L"Copy",
         [&] {
             EXPECT_TRUE(sheet->Ok());
             EXPECT_EQ(AppliedName(), L"Copy");
         }},
        {"edited",
         [&] {
             Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
             Type(page, IDC_PAGE_NAME, L"Renamed");
         },
         L"Mine", L"Edited",
         [&] {
             ApplyEdits();
             EXPECT_EQ(StoredCustomNames(), Names{L"Renamed"});
             EXPECT_EQ(FieldText(Stored(L"Renamed").lineTexts[0]), L"Edited");
         }},
        {"after a refused name",
         [&] {
             Click(page, IDC_PAGE_NEW);
             Type(page, IDC_PAGE_LINE_TEXT_1, L"First try");
             messages.Expect(L"A default security watermark with this name already exists");
             SaveAs(L"Copy");
             Type(page, IDC_PAGE_LINE_TEXT_1, L"Second try");
         },
         L"Undefined_01", L"Second try",
         [&] {
             Type(page, IDC_PAGE_NAME, L"Kept");
             ApplyEdits();
             EXPECT_EQ(StoredCustomNames(), (Names{L"Mine", L"Kept"}));
             EXPECT_EQ(FieldText(Stored(L"Kept").lineTexts[0]), L"Second try");
         }},
    };
    const auto lockAndShowAgain = [&](bool locked) {
        driver.UI().SettingsLocked().Set(locked);
        EXPECT_TRUE(sheet->Page().OnKillActive(0));
        sheet->Page().OnSetActive(0);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetSharedWatermarks(driver);
        Store(L"Mine");
        SetChoice(L"Mine", 6);
        OpenLocked();
        lockAndShowAgain(false);
        c.act();
        lockAndShowAgain(true);
        ASSERT_TRUE(LockButton());
        ASSERT_FALSE(IsEnabled(page, IDC_PAGE_WATERMARKS));
        TryUnlock(L"Secret");
        EXPECT_TRUE(IsEnabled(page, IDC_PAGE_WATERMARKS));
        EXPECT_EQ(Picked(), c.picked);
        EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), c.line);
        c.check();
    }
}

// A lock that cannot be drawn would be a blank place under the page that asks for the password when
// clicked: there is no button then, and the page stays locked.
TEST_F(PageLock, NoButtonIsMadeWithoutItsPicture) {
    {
        const auto refused =
            REDIRECT_IMPORT({plugin.Module()}, CreateBitmap,
                            [](int width, int height, UINT planes, UINT bits, const void* data) {
                                return bits == 1 ? nullptr : CreateBitmap(width, height, planes, bits, data);
                            });
        OpenLocked();
    }
    EXPECT_FALSE(LockButton());
    EXPECT_FALSE(FindWindowExW(sheet->Window(), nullptr, L"STATIC", nullptr));
    ExpectNothingCanBeChanged();
}

// On a page that the host does not let the user edit, the password opens the list, and nothing else, until
// the page is shown again. An entry begun there would be closed to the user half made: its empty line
// refused at every OK, with nothing on the page to mend it.
TEST_F(PageLock, PasswordOpensOnlyTheListOfAPageThatIsNotEditable) {
    driver.editable = false;
    OpenLocked();
    TryUnlock(L"Secret");
    EXPECT_FALSE(driver.UI().SettingsLocked());
    const auto onlyTheList =
        testing::ElementsAre(IDC_PAGE_WATERMARKS, IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ALIGN_TOOLBAR);
    EXPECT_THAT(UsableControls(), onlyTheList);
    Pick(L"Copy");
    Screenshot(L"unlocked_not_editable");
    EXPECT_THAT(UsableControls(), onlyTheList);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(AppliedName(), L"Copy");

    Pick(L"[None]");
    EXPECT_TRUE(sheet->Apply());
    EXPECT_FALSE(driver.Block()->on);
    sheet->Page().OnSetActive(0);
    EXPECT_THAT(UsableControls(), testing::ElementsAre(IDC_PAGE_STYLE_TOOLBAR, IDC_PAGE_ALIGN_TOOLBAR));
}

TEST_F(PageLock, ButtonStandsBesideOkOnceAndGoesWithThePage) {
    OpenLocked();
    sheet->Page().Show(sheet->Window());
    EXPECT_FALSE(FindWindowExW(sheet->Window(), LockButton(), L"STATIC", nullptr));
    SIZE size;
    sheet->Page().GetPageSize(&size);
    const RECT place = GetControlRect(sheet->Window(), IDC_PAGE_LOCK);
    EXPECT_EQ(std::pair(place.left, place.top), std::pair(size.cx - 3 * 75 + 21, size.cy + 2));

    driver.UI().KeepsLockButton().Set(false);
    sheet->Page().OnSetActive(0);
    EXPECT_FALSE(LockButton());

    OpenLocked();
    sheet->DeleteCollection();
    EXPECT_FALSE(LockButton());
    EXPECT_FALSE(sheet->PageWindow());
}

// The lock buttons that this process has anywhere: on a sheet, or on the desktop itself.
std::vector<HWND> AllLockButtons() {
    std::vector<HWND> found;
    static constexpr auto take = [](HWND window, LPARAM list) -> BOOL {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t kind[16]{};
        GetClassNameW(window, kind, std::size(kind));
        if (process == GetCurrentProcessId() && GetDlgCtrlID(window) == IDC_PAGE_LOCK &&
            _wcsicmp(kind, L"Static") == 0) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
    };
    constexpr auto withChildren = [](HWND window, LPARAM list) -> BOOL {
        EnumChildWindows(window, take, list);
        return take(window, list);
    };
    EnumWindows(withChildren, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A host may ask for the page's size and set the page up before it has a sheet to put it on. The page
// then waits, hidden, under the desktop, and a lock button there would stand on the user's desktop.
TEST_F(PageLock, NoButtonWhileThePageWaitsUnderTheDesktop) {
    driver.SetPassword("Secret");
    driver.UI().SettingsLocked().Set(true);
    driver.UI().KeepsLockButton().Set(true);
    sheet.emplace(driver, plugin);
    SIZE size;
    sheet->Page().GetPageSize(&size);
    EXPECT_TRUE(sheet->Page().Show(nullptr));
    EXPECT_THAT(AllLockButtons(), testing::IsEmpty());

    // Shown on the sheet, the page has its one button there.
    sheet->Open();
    page = sheet->PageWindow();
    ASSERT_TRUE(LockButton());
    EXPECT_THAT(AllLockButtons(), testing::ElementsAre(LockButton()));
    EXPECT_EQ(GetControlRect(sheet->Window(), IDC_PAGE_LOCK).left, size.cx - 3 * 75 + 21);
}

// Under Wine, which answers as a Windows later than 6, a Latin template or face is chosen by the host's
// own language, and the button then goes by that.
TEST_F(PageLock, ButtonMakesRoomWhereTheSheetsButtonsAreWider) {
    const struct {
        LANGID host, fixed;
        int shift;
    } cases[] = {{0x040D, 0, -80},      {0x0401, 0, -80},    {0x0429, 0, 0},      {0x0419, 0, -30},
                 {0x040C, 0, -20},      {0x0816, 0, -10},    {0x0411, 0, 0},      {0x0409, 0x0419, -30},
                 {0x0413, 0x0419, -20}, {0x0407, 0x040C, 0}, {0x0409, 0x040C, 0}, {0x0409, 0x0412, -20},
                 {0x0419, 0x0407, -30}};
    for (const auto& c : cases) {
        UseLanguage(c.host);
        driver.UI().UsesFixedLanguage().Set(c.fixed != 0);
        driver.UI().FixedLanguage().Set(c.fixed);
        OpenLocked();
        SIZE size;
        sheet->Page().GetPageSize(&size);
        EXPECT_EQ(GetControlRect(sheet->Window(), IDC_PAGE_LOCK).left, size.cx - 3 * 75 + 21 + c.shift)
            << std::hex << c.host << ' ' << c.fixed;
    }
}

// The host's German chose the page's Latin template and face, and the page speaks French once laid out.
TEST_F(PageLock, ButtonShownAgainGoesByThePagesOwnLanguage) {
    UseLanguage(0x0407);
    driver.UI().UsesFixedLanguage().Set(true);
    driver.UI().FixedLanguage().Set(0x040C);
    OpenLocked();
    SIZE size;
    sheet->Page().GetPageSize(&size);
    const int unshifted = size.cx - 3 * 75 + 21;
    EXPECT_EQ(GetControlRect(sheet->Window(), IDC_PAGE_LOCK).left, unshifted);

    sheet->Page().Show(sheet->Window());
    EXPECT_EQ(GetControlRect(sheet->Window(), IDC_PAGE_LOCK).left, unshifted - 20);
}

TEST_F(PageLock, UnlockClearsTheLockAndTheHostsFlagsThatGoWithIt) {
    constexpr uint32_t kLockBits = 0xF << 14 | 1 << 18 | 1 << 19 | 1 << 20 | 1 << 23;
    for (const bool hostFlag : {false, true}) {
        driver.SetPassword("Secret");
        uint8_t* const ui = static_cast<uint8_t*>(driver.GetUIRecord());
        const uint32_t flags = 0xFFFFFFFF;
        std::memcpy(ui + 16, &flags, 4);
        std::memset(ui + 1920, 0xFF, 4);
        sheet.emplace(driver, plugin).Page().SetFlag(hostFlag);
        sheet->Open();
        page = sheet->PageWindow();
        TryUnlock(L"Secret");

        uint32_t after = 0;
        uint32_t word1920 = 0;
        std::memcpy(&after, ui + 16, 4);
        std::memcpy(&word1920, ui + 1920, 4);
        EXPECT_EQ(after, flags & ~kLockBits & ~(hostFlag ? 1U << 7 : 0)) << hostFlag;
        EXPECT_EQ(word1920, ~2U) << hostFlag;
        EXPECT_FALSE(LockButton());
    }
}

}  // namespace
