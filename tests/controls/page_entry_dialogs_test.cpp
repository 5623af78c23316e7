#include "controls/page_test.h"
#include "controls/security_page.h"
#include "module/colors.h"

namespace {

using testing::ElementsAre;

class PageEntryDialogs : public PageTest {
protected:
    // For the commands that have no control. These run in this program's copy of the page's code.
    ApiCtrlSetSecurityPkg& Commands() { return static_cast<ApiCtrlSetSecurityPkg&>(sheet->Page()); }

    CSecurityPkgLinkFromToReg StoredIDList() {
        CSecurityPkgLinkFromToReg list(driver.Settings(), nullptr, driver);
        list.LoadIDRecords();
        return list;
    }
    Names StoredIDNames() { return NamesFrom(StoredIDList(), kBuiltInIDRecords); }
    void StoreID(std::wstring_view name, MarkColor color = kBlack, bool usersOwn = false) {
        IDTrackingRecord record = MakeNewIDRecord(nullptr);
        SetFieldText(record.name, name);
        record.color = MakeRecordColor(color, L"");
        auto list = StoredIDList();
        list.AddIDRecord(record, usersOwn);
        list.SaveIDRecords();
    }

    // Finds `shown` in the dialog's name edit, and enters `typed` in its place.
    static std::function<void(HWND)> Rename(std::wstring shown, std::wstring typed) {
        return [=](HWND dialog) {
            const bool tracking = GetDlgItem(dialog, IDC_ID_OK) != nullptr;
            const int name = tracking ? IDC_ID_NAME : IDC_WMARK_NAME;
            EXPECT_EQ(TextOf(dialog, name), shown);
            Type(dialog, name, typed);
            Click(dialog, tracking ? IDC_ID_OK : IDOK);
        };
    }
    static void Cancel(HWND dialog) { Click(dialog, IDCANCEL); }

    // Gives the page the list of ID-tracking entries that no template has, and shows the job again.
    void ShowIDList() {
        CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, page,
                        reinterpret_cast<HMENU>(IDC_PAGE_ID_LIST), nullptr, nullptr);
        sheet->Page().OnSetActive(0);
    }
};

TEST_F(PageEntryDialogs, PreviewShowsTheTrackingEntryThatAJobMarksWith) {
    StoreID(L"Cyan dots", kCyan);
    const auto previewOf = [&](const wchar_t* name, uint32_t index) {
        SetChoice(name, index, MarkKind::IDTracking);
        Open();
        EXPECT_EQ(Picked(), L"");
        return Preview();
    };
    const auto builtIn = previewOf(L"Sample 1", 0);
    const auto cyan = previewOf(L"Cyan dots", 2);
    EXPECT_NE(cyan, builtIn);
    Screenshot(L"tracking");

    const struct {
        const wchar_t* name;
        uint32_t index;
        bool showsCyan;
    } kCases[] = {
        {L"Cyan dots", 0, false},  // A built-in entry is found by its index.
        {L"CYAN DOTS", 3, true},   // Another by its name, in any case.
        {L"Gone", 5, false},       // A name that is not stored gives the first entry.
    };
    for (const auto& [name, index, showsCyan] : kCases) {
        EXPECT_EQ(previewOf(name, index), showsCyan ? cyan : builtIn) << name << " " << index;
    }
    Pick(L"Copy");
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(driver.Block()->option, MarkKind::Watermark);
}

// Only a host that draws the page image itself has the time to verify, and any other prints the fast mark.
TEST_F(PageEntryDialogs, PreviewShowsTheModeThatAJobOfThisHostPrints) {
    for (const TrackingMode mode : {TrackingMode::Verify, TrackingMode::Fast}) {
        IDTrackingRecord record = MakeNewIDRecord(nullptr);
        SetFieldText(record.name, mode == TrackingMode::Verify ? L"Verifying" : L"Fast");
        record.mode = mode;
        auto list = StoredIDList();
        list.AddIDRecord(record, false);
        list.SaveIDRecords();
    }
    const auto previewOf = [&](const wchar_t* name, uint32_t index) {
        SetChoice(name, index, MarkKind::IDTracking);
        Open();
        return Preview();
    };
    for (const bool canVerify : {false, true}) {
        driver.UI().RendersPageImage().Set(canVerify);
        EXPECT_EQ(previewOf(L"Verifying", 2) == previewOf(L"Fast", 3), !canVerify) << canVerify;
    }
}

// The entry may have been made on another machine, or for a host that can verify: the page shows the
// job's choice, and stores nothing of this machine into it.
TEST_F(PageEntryDialogs, OpeningAndApplyingLeaveAStoredTrackingChoiceAsItWas) {
    IDTrackingRecord record = MakeNewIDRecord(nullptr);
    SetFieldText(record.name, L"Traveller");
    record.mode = TrackingMode::Verify;
    record.itemKinds[2] = InfoItemKind::ComputerName;
    SetFieldText(record.itemTexts[2], L"ELSEWHERE");
    auto list = StoredIDList();
    list.AddIDRecord(record, false);
    list.SaveIDRecords();
    SecurityPkgPluginData& chosen = SetChoice(L"traveller", 7, MarkKind::IDTracking);
    chosen.pageSelection = PageSelection::Specified;
    SetFieldText(chosen.pageRange, "2-3");
    const SecurityPkgPluginData block = *driver.Block();
    const auto storedValues = [&] {
        return std::pair(driver.shared.Get("ZtSecurityPkgIDTData"), driver.user.Get("ZtSecurityPkgIDTData"));
    };
    const auto stored = storedValues();

    Open();
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_DELETE));
    // The pages are shown, and can no more be changed than "Print onto" can.
    EXPECT_EQ(TextOf(page, IDC_PAGE_RANGE), L"2-3");
    for (const int id : {IDC_PAGE_PRINT_ONTO, IDC_PAGE_RANGE, IDC_PAGE_RANGE_HINT}) {
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    }
    EXPECT_TRUE(sheet->Apply());
    EXPECT_TRUE(sheet->Ok());
    EXPECT_TRUE(std::ranges::equal(BytesOf(*driver.Block()), BytesOf(block)));
    EXPECT_EQ(storedValues(), stored);
    EXPECT_EQ(StoredIDList().FindIDRecord(L"Traveller")->mode, TrackingMode::Verify);
}

TEST_F(PageEntryDialogs, NewTrackingEntryComesBackUntilItsNameIsAccepted) {
    StoreID(L"A", kCyan);
    StoreID(L"B");
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    Open();
    const auto clickNew = [&] { Click(page, IDC_PAGE_NEW); };
    messages.Expect(L"A default DocuTag Tracker with this name");
    messages.Expect(L"Do you want to replace", IDCANCEL);
    WithDialogs(clickNew, {Rename(L"Undefined", L"sample 1"), Rename(L"sample 1", L"A"), Cancel});
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(AppliedName(), L"Sample 2");

    messages.Expect(L"Do you want to replace", IDOK);
    WithDialog(clickNew, Rename(L"Undefined", L"A"));
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"B", L"A"));
    EXPECT_EQ(StoredIDList().FindIDRecord(L"A")->color.value, kBlack.value);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(AppliedName(), L"A");
    EXPECT_EQ(driver.Block()->idTrackingIndex, 3u);  // A built-in entry's would win over the name.
}

// The replaced entry goes only once the new one has its place, and the list is written at once.
TEST_F(PageEntryDialogs, ReplacingATrackingEntryWhenMemoryRunsOutKeepsTheOldOne) {
    StoreID(L"A");
    StoreID(L"B");
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    Open();
    messages.Expect(L"Do you want to replace", IDOK);
    {
        const auto refused = REDIRECT_IMPORT({plugin.Module()}, malloc, [](size_t size) {
            return size == sizeof(SecPkgListNode) ? nullptr : malloc(size);
        });
        WithDialogs([&] { Click(page, IDC_PAGE_NEW); }, {Rename(L"Undefined", L"A"), Cancel});
    }
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"A", L"B"));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(AppliedName(), L"Sample 2");
}

TEST_F(PageEntryDialogs, KeysOnNewOpenTheTrackingDialogAsAClickDoes) {
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    Open();
    WithDialog([&] { Press(IDC_PAGE_NEW, VK_RETURN); }, Cancel);
    WithDialog([&] { Press(IDC_PAGE_NEW, 'A'); }, Rename(L"Undefined", L"By key"));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->option, MarkKind::IDTracking);
    EXPECT_EQ(AppliedName(), L"By key");
    EXPECT_THAT(StoredCustomNames(), testing::IsEmpty());
}

// The page has no watermark to save while a tracking entry is chosen: Save asks for a name, and nothing
// is stored.
TEST_F(PageEntryDialogs, SaveAfterNewOnATrackingChoiceAsksForANameAndStoresNothing) {
    SetChoice(L"Sample 2", 1, MarkKind::IDTracking);
    Open();
    const auto storedValues = [&] {
        std::vector<Bytes> values;
        for (const char* name : {"ZtSecurityPkgSWMCount", "ZtSecurityPkgSWMData", "ZtSecurityPkgIDTData"}) {
            values.push_back(driver.shared.Get(name));
            values.push_back(driver.user.Get(name));
        }
        return values;
    };
    const auto stored = storedValues();
    WithDialog([&] { Click(page, IDC_PAGE_NEW); }, Cancel);
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_SAVE));
    messages.Expect(L"Security watermark name requires you to type a name.");
    Click(page, IDC_PAGE_SAVE);
    EXPECT_EQ(storedValues(), stored);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->option, MarkKind::IDTracking);
    EXPECT_EQ(AppliedName(), L"Sample 2");
    EXPECT_THAT(StoredCustomNames(), testing::IsEmpty());
}

// Only a list that shows the entries chooses one; the chosen entry then takes this machine's values.
TEST_F(PageEntryDialogs, EntryChosenInATrackingListTakesThisMachinesValues) {
    for (const bool canVerify : {false, true}) {
        const std::wstring name = canVerify ? L"Verifier" : L"Traveller";
        IDTrackingRecord record = MakeNewIDRecord(nullptr);
        SetFieldText(record.name, name);
        record.mode = TrackingMode::Verify;
        record.itemKinds[2] = InfoItemKind::ComputerName;
        SetFieldText(record.itemTexts[2], L"ELSEWHERE");
        record.itemKinds[4] = InfoItemKind::UserText;
        SetFieldText(record.itemTexts[4], L"Own text");
        auto list = StoredIDList();
        list.AddIDRecord(record, false);
        list.SaveIDRecords();
        driver.UI().RendersPageImage().Set(canVerify);
        SetChoice(name, 7, MarkKind::IDTracking);

        Open();
        ShowIDList();
        EXPECT_EQ(TextOf(page, IDC_PAGE_ID_LIST), name);
        EXPECT_TRUE(sheet->Apply());
        const IDTrackingRecord stored = *StoredIDList().FindIDRecord(name);
        EXPECT_EQ(stored.mode, TrackingMode::Verify);  // Only shown and printed as Fast here.
        EXPECT_STREQ(stored.itemTexts[2], CSPKGSettings::GetComputerName(false).c_str());
        EXPECT_STREQ(stored.itemTexts[4], L"Own text");
        EXPECT_EQ(AppliedName(), name);
        EXPECT_EQ(driver.Block()->idTrackingIndex, canVerify ? 3u : 2u);
    }
}

TEST_F(PageEntryDialogs, OnlyACustomTrackingEntryChosenInAListIsEditedOrDeleted) {
    StoreID(L"A");
    StoreID(L"B");
    SetChoice(L"A", 2, MarkKind::IDTracking);
    Open();
    Commands().EditIDEntry();  // The page chooses no entry, so neither opens a dialog nor asks.
    Commands().DeleteIDRecord();
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"A", L"B"));

    ShowIDList();
    WithDialog([&] { Commands().EditIDEntry(); }, Rename(L"A", L"Renamed"));
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"Renamed", L"B"));
    messages.Expect(L"Are you sure", IDYES);
    Commands().DeleteIDRecord();
    Commands().DeleteIDRecord();  // No entry is chosen now.
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"B"));
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(AppliedName(), L"");  // A job takes the first entry.
    EXPECT_TRUE(driver.Block()->on);

    SetChoice(L"Sample 1", 0, MarkKind::IDTracking);
    Open();
    ShowIDList();
    Commands().DeleteIDRecord();  // A built-in entry is locked.
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"B"));
}

// Delete is offered for a tracking entry chosen in a list unless it is locked, as the built-in ones are, and
// where each user has a list, only for the user's own, which the list knows by its name.
TEST_F(PageEntryDialogs, DeleteIsOfferedForTheTrackingEntriesThatMayGo) {
    StoreID(L"Shared");
    StoreID(L"Mine", kBlack, true);
    StoreID(L"", kBlack, true);
    const struct {
        bool perUser;
        const wchar_t* name;
        uint32_t index;
        bool deletable;
    } kCases[] = {
        {false, L"Shared", 2, true},   {false, L"Sample 1", 0, false}, {true, L"Shared", 2, false},
        {true, L"Sample 2", 1, false}, {true, L"", 4, false},          {true, L"Mine", 3, true},
    };
    for (const auto& [perUser, name, index, deletable] : kCases) {
        driver.perUser = perUser;
        SetChoice(name, index, MarkKind::IDTracking);
        Open();
        ShowIDList();
        ASSERT_EQ(TextOf(page, IDC_PAGE_ID_LIST), name);
        EXPECT_EQ(IsEnabled(page, IDC_PAGE_DELETE), deletable) << perUser << " " << name;
    }

    messages.Expect(L"Are you sure", IDYES);
    Press(IDC_PAGE_DELETE, VK_RETURN);
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_DELETE));  // No entry is chosen now.
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredIDNames(), ElementsAre(L"Shared", L""));
}

// Where each user has a list, a shared entry is not the user's to delete, and where those lists cannot be
// written, not even the user's own is. A command that comes while Delete is disabled, from the host or from
// the page's own code, neither asks nor deletes, and the job keeps its entry.
TEST_F(PageEntryDialogs, TrackingEntryThatMayNotGoStaysWhateverAsksToDeleteIt) {
    StoreID(L"Shared");
    StoreID(L"Mine", kBlack, true);
    driver.perUser = true;
    const struct {
        Platform platform;
        const wchar_t* name;
        uint32_t index;
    } kCases[] = {{Platform::NT5, L"Shared", 2}, {Platform::NT4, L"Mine", 3}};
    for (const auto& [platform, name, index] : kCases) {
        driver.platform = platform;
        SetChoice(name, index, MarkKind::IDTracking);
        Open();
        ShowIDList();
        ASSERT_EQ(TextOf(page, IDC_PAGE_ID_LIST), name);
        ASSERT_FALSE(IsEnabled(page, IDC_PAGE_DELETE)) << name;
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PAGE_DELETE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_PAGE_DELETE)));
        Commands().DeleteIDRecord();
        EXPECT_TRUE(messages.shown.empty()) << name;
        EXPECT_TRUE(sheet->Ok());
        EXPECT_THAT(StoredIDNames(), ElementsAre(L"Shared", L"Mine")) << name;
        EXPECT_TRUE(StoredIDList().IsUserEntry(L"Mine"));
        EXPECT_EQ(AppliedName(), name);
    }
}

TEST_F(PageEntryDialogs, WatermarkDialogAddsAndEdits) {
    Store(L"A");
    Open();
    messages.Expect(L"A default security watermark with this name");
    WithDialogs([&] { Commands().AddWatermark(); }, {Rename(L"Undefined", L"Copy"), Rename(L"Copy", L"B")});
    EXPECT_EQ(Picked(), L"B");

    messages.Expect(L"Do you want to replace", IDOK);
    WithDialog([&] { Commands().EditWatermark(); }, Rename(L"B", L"A"));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"A"));
    EXPECT_STREQ(Stored(L"A").lineTexts[0], L"Undefined");
}

}  // namespace
