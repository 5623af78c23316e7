#include "controls/page_test.h"
#include "driver/print_loop.h"
#include "module/colors.h"
#include "module/stored_lists.h"
#include "support/built_in_names.h"
#include "support/request_spy.h"
#include "ui/controls.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class PageList : public PageTest {
protected:
    // The first line that the pattern library is told to print for a job with the applied settings.
    std::wstring PrintedText() {
        const RequestSpy spy(plugin.Module());
        standin::Job job(driver);
        EXPECT_FALSE(standin::PrintJob(plugin, job, 1).sheets.at(0).under.writes.empty());
        return spy.FirstLine();
    }

    // A fresh list holding one entry of the user's, "Taken", and a new entry being edited beside it.
    void StartNewEntryBesideTaken() {
        ForgetSharedWatermarks(driver);
        driver.SetBlock({});
        Store(L"Taken");
        Open();
        Click(page, IDC_PAGE_NEW);
        Type(page, IDC_PAGE_LINE_TEXT_1, L"First try");
    }

    struct OneList {
        const char* list;
        const standin::ValueStore& values;
        ListNames names;
    };
    std::array<OneList, 4> EveryList() const {
        return {{{"shared watermarks", driver.shared, ::StoredList<SecurityWatermarkRecord>::kNames},
                 {"own watermarks", driver.user, ::StoredList<SecurityWatermarkRecord>::kNames},
                 {"shared tracking entries", driver.shared, ::StoredList<IDTrackingRecord>::kNames},
                 {"own tracking entries", driver.user, ::StoredList<IDTrackingRecord>::kNames}}};
    }

    // Each list of each kind gets an entry of its own: "Ours" behind the built-in ones, and the user's
    // "Mine".
    void StoreEveryList() {
        const auto strings = CResourceHandler::For(driver);
        const auto watermark = [&](std::wstring_view name) {
            SecurityWatermarkRecord record = MakeNewWatermark(driver, strings.get());
            SetFieldText(record.name, name);
            return record;
        };
        const auto tracking = [](std::wstring_view name) {
            IDTrackingRecord record{};
            SetFieldText(record.name, name);
            return record;
        };
        const auto builtIn = MakeDefaultWatermarks(driver, strings.get());
        std::vector<SecurityWatermarkRecord> shared(builtIn.begin(), builtIn.end());
        shared.push_back(watermark(L"Ours"));
        WriteRecords(driver, shared, std::vector{watermark(L"Mine")});
        const auto builtInTracking = MakeDefaultIDRecords(strings.get());
        std::vector<IDTrackingRecord> sharedTracking(builtInTracking.begin(), builtInTracking.end());
        sharedTracking.push_back(tracking(L"Ours"));
        WriteRecords(driver, sharedTracking, std::vector{tracking(L"Mine")});
    }

    void VisitAnotherPage() {
        EXPECT_TRUE(sheet->Page().OnKillActive(0));
        sheet->Page().OnSetActive(0);
    }
};

TEST_F(PageList, NewPrinterOffersTheBuiltInWatermarksWithNoneChosen) {
    Open();
    EXPECT_THAT(ItemsOf(page, IDC_PAGE_WATERMARKS),
                ElementsAre(L"[None]", L"Do not copy [image]", L"Confidential [image]", L"Copy", L"Sample",
                            L"Confidential 2", L"Confidential 1"));
    EXPECT_EQ(Picked(), L"[None]");
    // And the toolbars, whose buttons are disabled.
    EXPECT_THAT(UsableControls(), ElementsAre(IDC_PAGE_WATERMARKS, IDC_PAGE_NEW, IDC_PAGE_STYLE_TOOLBAR,
                                              IDC_PAGE_ALIGN_TOOLBAR));
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    Screenshot(L"off");

    EXPECT_TRUE(sheet->Ok());
    EXPECT_FALSE(driver.Block()->on);
    EXPECT_FALSE(driver.user.Has("Qz_IsPluginChanged"));
}

// The list, the texts that it stores and the printer's first block name the built-in watermarks in the
// language of their texts, on a new printer and over a list stored with the other table's texts.
TEST_F(PageList, TheBuiltInWatermarksAreNamedInTheLanguageOfTheirTexts) {
    const auto noJapaneseFont = WithoutJapaneseFonts();
    for (const auto& [languages, names, texts, earlier] : kBuiltInNamings) {
        SCOPED_TRACE(languages);
        const auto expectStored = [&] {
            const auto stored = ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records;
            ASSERT_GE(stored.size(), kBuiltInWatermarks);
            EXPECT_THAT((Names{stored[0].name, stored[1].name}), ElementsAreArray(names));
            EXPECT_THAT((Names{stored[0].lineTexts[0], stored[1].lineTexts[0]}), ElementsAreArray(texts));
        };
        // A new printer: the sheet gives it its first block as it opens the page.
        UseLanguages(languages);
        driver.DeletePluginData(SecurityPkgPluginData::kId, 0);
        ForgetSharedWatermarks(driver);
        Open();
        EXPECT_EQ(AppliedName(), names[0]);
        const Names shown = ItemsOf(page, IDC_PAGE_WATERMARKS);
        EXPECT_THAT((Names{shown.rbegin(), shown.rbegin() + 2}), ElementsAreArray(names));
        EXPECT_TRUE(sheet->Ok());
        expectStored();

        UseLanguages(earlier);
        StoreBuiltInWatermarks(driver);
        UseLanguages(languages);
        Open();
        EXPECT_TRUE(sheet->Ok());
        expectStored();
    }
}

TEST_F(PageList, TypedWatermarkIsPrintedAndComesBack) {
    Open();
    Click(page, IDC_PAGE_NEW);
    EXPECT_EQ(Picked(), L"Undefined_01");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Board only");
    SaveAs(L"Board");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    EXPECT_THAT(StoredCustomNames(), IsEmpty());
    ASSERT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.user.GetDword("Qz_IsPluginChanged"), 1u);
    EXPECT_EQ(PrintedText(), L"Board only");

    Open();
    EXPECT_EQ(Picked(), L"Board");
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Board only");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));
}

TEST_F(PageList, BlockFindsItsEntryByNameAndABuiltInOneByIndex) {
    Store(L"\u7532");
    Store(L"\u4E59");
    Store(L"Mine");
    const std::tuple<const wchar_t*, uint32_t, const wchar_t*> cases[] = {{L"\u4E59", 0, L"\u4E59"},
                                                                          {L"\u7532", 7, L"\u7532"},
                                                                          {L"MINE", 7, L"Mine"},
                                                                          {L"Kopie", 3, L"Copy"},
                                                                          {L"Gone", 9, L"[None]"}};
    for (const auto& [name, index, shown] : cases) {
        SetChoice(name, index);
        Open();
        EXPECT_EQ(Picked(), shown);
        EXPECT_TRUE(sheet->Ok());
        EXPECT_EQ(AppliedName(), index == 9 ? L"" : shown);
        EXPECT_EQ(driver.Block()->on, index != 9);
    }
}

TEST_F(PageList, OwnEntryIsPrintedWhenABuiltInOneHasComeToShareItsName) {
    Store(L"Copy", [](SecurityWatermarkRecord& record) { SetFieldText(record.lineTexts[0], L"My own"); });
    Open(L"Copy");  // The newer of the two.
    ASSERT_TRUE(sheet->Ok());
    EXPECT_EQ(PrintedText(), L"My own");

    Open();
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"My own");
}

// Of two entries of one name, the one picked where the list shows it is the one edited, chosen, shown again
// and deleted.
TEST_F(PageList, EachOfTwoEntriesOfOneNameIsItsOwn) {
    Store(L"Copy", [](SecurityWatermarkRecord& record) { SetFieldText(record.lineTexts[0], L"My own"); });
    Open();
    const Names items = ItemsOf(page, IDC_PAGE_WATERMARKS);
    ASSERT_EQ(items.at(1), L"Copy");
    const auto builtIn = std::ranges::find(items.begin() + 2, items.end(), L"Copy") - items.begin();
    const auto pickAt = [&](LRESULT position) {
        SendDlgItemMessageW(page, IDC_PAGE_WATERMARKS, CB_SETCURSEL, position, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PAGE_WATERMARKS, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_PAGE_WATERMARKS)));
    };
    const auto shownPosition = [&] {
        return SendDlgItemMessageW(page, IDC_PAGE_WATERMARKS, CB_GETCURSEL, 0, 0);
    };

    pickAt(builtIn);
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Copy");
    ASSERT_TRUE(sheet->Ok());
    EXPECT_EQ(driver.Block()->watermarkIndex, 3u);
    EXPECT_EQ(PrintedText(), L"Copy");
    Open();
    EXPECT_EQ(shownPosition(), builtIn);

    pickAt(1);
    ASSERT_TRUE(sheet->Ok());
    Open();
    EXPECT_EQ(shownPosition(), 1);
    messages.Expect(L"Are you sure", IDYES);
    Click(page, IDC_PAGE_DELETE);
    Names remaining = items;
    remaining.erase(remaining.begin() + 1);
    ASSERT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS), remaining);
    pickAt(builtIn - 1);
    EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Copy");
    ASSERT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), IsEmpty());
}

TEST_F(PageList, SharedEntryIsStoredForSomeoneWhoAlsoHasEntriesOfTheirOwn) {
    driver.perUser = true;
    Store(L"Mine");
    driver.perUser = false;
    Open();
    Click(page, IDC_PAGE_NEW);
    Type(page, IDC_PAGE_LINE_TEXT_1, L"For everyone");
    SaveAs(L"Ours");
    ASSERT_TRUE(sheet->Apply());
    EXPECT_EQ(PrintedText(), L"For everyone");

    Pick(L"Mine");
    SaveAs(L"Now shared");
    ASSERT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Now shared", L"Ours"));
    EXPECT_EQ(PrintedText(), L"Mine");
}

TEST_F(PageList, NewTakesTheFirstFreeNumberUntilTheListIsFull) {
    for (int number = 1; number <= 20; ++number) {
        if (number != 2) Store((number < 10 ? L"Undefined_0" : L"Undefined_") + std::to_wstring(number));
    }
    Open();
    Click(page, IDC_PAGE_NEW);
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Undefined_02");
    // Every number is taken now. A refused name gives the entry its own back.
    messages.Expect(L"A default security watermark with this name");
    SaveAs(L"Copy");
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Undefined_02");
    SaveAs(L"Last");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NEW));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(StoredCustomNames().size(), 20u);
    EXPECT_EQ(StoredCustomNames().back(), L"Last");
}

// As a list control does when memory runs out.
class RefusingList {
public:
    RefusingList(HWND list, std::wstring refused) : m_list(list) {
        s_refused = std::move(refused);
        s_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    }
    RefusingList(const RefusingList&) = delete;
    RefusingList& operator=(const RefusingList&) = delete;
    ~RefusingList() { SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previous)); }

private:
    static LRESULT CALLBACK Procedure(HWND list, UINT message, WPARAM first, LPARAM second) {
        if (message == CB_ADDSTRING && reinterpret_cast<const wchar_t*>(second) == s_refused) return CB_ERR;
        return CallWindowProcW(s_previous, list, message, first, second);
    }

    static inline std::wstring s_refused;
    static inline WNDPROC s_previous = nullptr;
    HWND m_list;
};

// A list that cannot be shown whole ends at the refused item and offers nothing to choose; the job keeps
// its choice.
TEST_F(PageList, ListThatRefusesAnItemEndsThere) {
    const std::pair<const wchar_t*, Names> cases[] = {
        {L"[None]", {}}, {L"Copy", {L"[None]", L"Do not copy [image]", L"Confidential [image]"}}};
    SetChoice(L"Copy", 3);
    for (const auto& [refused, shown] : cases) {
        Open();
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Copy");
        {
            const RefusingList list(GetDlgItem(page, IDC_PAGE_WATERMARKS), refused);
            sheet->Page().OnSetActive(0);
        }
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS), shown);
        EXPECT_EQ(Picked(), L"");
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"");
        EXPECT_FALSE(IsEnabled(page, IDC_PAGE_PRINT_SAMPLE));
        EXPECT_TRUE(sheet->Ok());
        EXPECT_EQ(AppliedName(), L"Copy");
        EXPECT_TRUE(driver.Block()->on);
    }
}

// Discarded, the new entry leaves the list on "[None]", whatever was picked. Picking the new entry itself
// asks too.
TEST_F(PageList, LeavingAnUnsavedNewEntryAsks) {
    struct Case {
        const wchar_t* pick;  // Null for New.
        int answer;
        const wchar_t* picked;
        size_t items;
    };
    for (const Case& test :
         {Case{L"Copy", IDYES, L"Copy", 8}, Case{L"Copy", IDNO, L"[None]", 7},
          Case{L"Copy", IDCANCEL, L"Undefined_01", 8}, Case{L"Undefined_01", IDYES, L"Undefined_01", 8},
          Case{L"Undefined_01", IDNO, L"[None]", 7}, Case{nullptr, IDYES, L"Undefined_02", 9},
          Case{nullptr, IDNO, L"[None]", 7}, Case{nullptr, IDCANCEL, L"Undefined_01", 8}}) {
        Open();
        Click(page, IDC_PAGE_NEW);
        messages.Expect(kSaveQuestion, test.answer);
        test.pick ? Pick(test.pick) : Click(page, IDC_PAGE_NEW);
        EXPECT_EQ(Picked(), test.picked);
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), test.answer == IDNO ? L"" : test.picked);
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), test.items);
    }
}

TEST_F(PageList, ApplyWritesUnsavedEditsOnlyOnYes) {
    Open();
    Click(page, IDC_PAGE_NEW);
    Type(page, IDC_PAGE_NAME, L"Draft");
    messages.Expect(kSaveQuestion, IDNO);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_FALSE(driver.Block()->on);
    EXPECT_THAT(StoredCustomNames(), IsEmpty());

    ApplyEdits();
    EXPECT_EQ(AppliedName(), L"Draft");
    EXPECT_EQ(driver.Block()->watermarkIndex, 6u);
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Draft"));
}

// Keeping the other entry of the typed name leaves the edits in the list under the entry's own name, and
// Apply goes on with them.
TEST_F(PageList, KeepingTheOtherEntryOfTheNameAppliesTheEditsUnderTheirOwnName) {
    Store(L"Taken");
    Open();
    Click(page, IDC_PAGE_NEW);
    Type(page, IDC_PAGE_LINE_TEXT_1, L"First try");
    Type(page, IDC_PAGE_NAME, L"Taken");
    messages.Expect(kSaveQuestion, IDYES);
    messages.Expect(L"Do you want to replace", IDCANCEL);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(AppliedName(), L"Undefined_01");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Taken", L"Undefined_01"));
    EXPECT_EQ(PrintedText(), L"First try");
}

// A refused name, or keeping the other entry of the typed name, leaves the edits on show and in the entry,
// under its own name, whichever save refused it: whatever saves it next (Save, OK, or the question when
// another entry is chosen) stores what was typed last. Apply stores the entry under its own name at once.
TEST_F(PageList, EditsMadeAfterARefusedNameStayUntilTheyAreSaved) {
    enum class First { Save, Apply, ChooseAnother };
    enum class Then { Save, Ok, ChooseAnother };
    struct Case {
        First first;
        Then then;
        const wchar_t* secondName;
        const wchar_t* message;
        int answer;
        const wchar_t* nameShown;
    };
    constexpr wchar_t kReserved[] = L"You must use another name";
    constexpr wchar_t kReplace[] = L"Do you want to replace";
    const auto isAllSelected = [this](std::wstring_view name) {
        const auto length = static_cast<WORD>(name.size());
        return SendDlgItemMessageW(page, IDC_PAGE_NAME, EM_GETSEL, 0, 0) == MAKELONG(0, length);
    };
    for (const Case& test :
         {Case{First::Save, Then::Save, L"Sample", kReserved, IDOK, L"Undefined_01"},
          Case{First::Save, Then::Save, L"Taken", kReplace, IDCANCEL, L"Taken"},
          Case{First::Save, Then::ChooseAnother, nullptr, kSaveQuestion, IDYES, nullptr},
          Case{First::Apply, Then::Save, L"Sample", kReserved, IDOK, L"Undefined_01"},
          Case{First::ChooseAnother, Then::Save, L"Sample", kReserved, IDOK, L"Undefined_01"},
          Case{First::Save, Then::Ok, L"Sample", kReserved, IDOK, nullptr},
          Case{First::Save, Then::Ok, L"Taken", kReplace, IDCANCEL, nullptr},
          Case{First::Apply, Then::Ok, L"Sample", kReserved, IDOK, nullptr}}) {
        SCOPED_TRACE(testing::Message()
                     << "refused by " << static_cast<int>(test.first) << ", then "
                     << static_cast<int>(test.then) << " " << (test.secondName ? test.secondName : L""));
        StartNewEntryBesideTaken();
        if (test.first == First::Save) {
            messages.Expect(kReserved);
            SaveAs(L"Copy");
        } else {
            Type(page, IDC_PAGE_NAME, L"Copy");
            messages.Expect(kSaveQuestion, IDYES);
            messages.Expect(kReserved);
            if (test.first == First::Apply) {
                ASSERT_TRUE(sheet->Apply());
            } else {
                Pick(L"Sample");
            }
        }
        const Names stored = test.first == First::Apply ? Names{L"Taken", L"Undefined_01"} : Names{L"Taken"};
        EXPECT_EQ(StoredCustomNames(), stored);
        EXPECT_EQ(Picked(), L"Undefined_01");
        EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"First try");
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Undefined_01");
        EXPECT_TRUE(isAllSelected(L"Undefined_01"));
        EXPECT_EQ(Focused(), IDC_PAGE_NAME);
        if (test.first == First::Save) Screenshot(L"name_refused_by_save");

        Type(page, IDC_PAGE_LINE_TEXT_1, L"Second try");
        const wchar_t* savedAs = L"Undefined_01";
        switch (test.then) {
            case Then::Save:
                messages.Expect(test.message, test.answer);
                SaveAs(test.secondName);
                EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Second try");
                EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), test.nameShown);
                EXPECT_TRUE(isAllSelected(test.nameShown));
                // Save hands the focus to the list unless the name is to be typed again.
                EXPECT_EQ(Focused(), test.answer == IDCANCEL ? IDC_PAGE_WATERMARKS : IDC_PAGE_NAME);
                SaveAs(L"Free");
                savedAs = L"Free";
                ASSERT_TRUE(sheet->Ok());
                break;
            case Then::Ok:
                Type(page, IDC_PAGE_NAME, test.secondName);
                messages.Expect(kSaveQuestion, IDYES);
                messages.Expect(test.message, test.answer);
                ASSERT_TRUE(sheet->Ok());
                break;
            case Then::ChooseAnother:
                messages.Expect(test.message, test.answer);
                Pick(L"Sample");
                EXPECT_EQ(Picked(), L"Sample");
                ASSERT_TRUE(sheet->Ok());
                break;
        }
        EXPECT_EQ(AppliedName(), test.then == Then::ChooseAnother ? L"Sample" : savedAs);
        EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Taken", savedAs));
        EXPECT_EQ(FieldText(Stored(savedAs).lineTexts[0]), L"Second try");
        if (test.then != Then::ChooseAnother) {
            EXPECT_EQ(PrintedText(), L"Second try");
        }
    }
}

// Apply goes on with a new entry under the name it had when the typed one is refused or kept for the other
// entry. What it stored is then shown, and is not lost by saving or leaving afterwards.
TEST_F(PageList, ANewEntryThatApplyStoredDespiteItsNameStaysStored) {
    struct Case {
        const wchar_t* name;
        const wchar_t* message;
        int answer;
        const wchar_t* nameShown;
        bool leave;
    };
    for (const Case& test : {Case{L"Copy", L"You must use another name", IDOK, L"Undefined_01", false},
                             Case{L"Copy", L"You must use another name", IDOK, L"Undefined_01", true},
                             Case{L"Taken", L"Do you want to replace", IDCANCEL, L"Taken", true}}) {
        SCOPED_TRACE(testing::Message() << test.name << (test.leave ? ", another chosen" : ", OK"));
        StartNewEntryBesideTaken();
        Type(page, IDC_PAGE_NAME, test.name);
        messages.Expect(kSaveQuestion, IDYES);
        messages.Expect(test.message, test.answer);
        ASSERT_TRUE(sheet->Apply());
        EXPECT_EQ(AppliedName(), L"Undefined_01");
        EXPECT_EQ(PrintedText(), L"First try");
        EXPECT_EQ(Picked(), L"Undefined_01");
        EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"First try");
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), test.nameShown);
        EXPECT_EQ(Focused(), IDC_PAGE_NAME);
        Screenshot(L"applied_under_its_own_name");

        // Neither is asked about as a new entry any more. What OK asks about is the edits of the entry shown.
        if (test.leave) Pick(L"Sample");
        messages.Expect(kSaveQuestion, IDYES);
        ASSERT_TRUE(sheet->Ok());
        EXPECT_EQ(AppliedName(), test.leave ? L"Sample" : L"Undefined_01");
        EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Taken", L"Undefined_01"));
        EXPECT_EQ(FieldText(Stored(L"Undefined_01").lineTexts[0]), L"First try");
    }
}

// Apply leaves the focus where the input is to be mended; Save hands it to the list, whatever it found.
TEST_F(PageList, BlankInputIsRefused) {
    Store(L"Mine");
    Open();
    Click(page, IDC_PAGE_NEW);
    messages.Expect(L"requires you to type a name");
    SaveAs(L"  ");
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    messages.Expect(L"requires you to type a name");
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(Focused(), IDC_PAGE_NAME);

    Type(page, IDC_PAGE_LINE_TEXT_1, L" ");
    messages.Expect(L"type valid security watermark text");
    SaveAs(L"Blank");
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    messages.Expect(L"type valid security watermark text");
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(Focused(), IDC_PAGE_LINE_TEXT_1);
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Mine"));
    // The name is not at fault, and passes the focus on the next time it gets it, whatever came between.
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Mended");
    FocusControl(page, IDC_PAGE_NAME);
    Pump();
    EXPECT_EQ(Focused(), IDC_PAGE_SAVE);

    Choose(page, IDC_PAGE_LINE_KIND_1, L"[None]");
    messages.Expect(L"You must select at least one option from line 1");
    EXPECT_FALSE(sheet->Apply());
    FocusControl(page, IDC_PAGE_NAME);  // The name is not at fault, and passes the focus on.
    Pump();
    EXPECT_EQ(Focused(), IDC_PAGE_SAVE);
    messages.Expect(kSaveQuestion, IDYES);
    messages.Expect(L"at least one option");
    Pick(L"Copy");
    EXPECT_EQ(Picked(), L"Undefined_01");

    messages.Expect(kSaveQuestion, IDNO);
    Pick(L"Mine");
    Pick(L"Mine");
    FocusControl(page, IDC_PAGE_NAME);
    Pump();
    EXPECT_EQ(Focused(), IDC_PAGE_PRINT_ONTO);

    // Nor does a refusal of the name itself.
    Choose(page, IDC_PAGE_LINE_KIND_1, L"[None]");
    messages.Expect(L"at least one option");
    EXPECT_FALSE(sheet->Apply());
    SetDlgItemTextW(page, IDC_PAGE_NAME, L" ");
    messages.Expect(L"requires you to type a name");
    EXPECT_FALSE(sheet->Apply());
    Pump();
    EXPECT_EQ(Focused(), IDC_PAGE_SAVE);

    // A page that is set up again starts afresh.
    SetDlgItemTextW(page, IDC_PAGE_NAME, L"Mine");
    Choose(page, IDC_PAGE_LINE_KIND_1, L"[None]");
    messages.Expect(L"at least one option");
    EXPECT_FALSE(sheet->Apply());
    sheet->Page().Show(sheet->Window());
    Pick(L"Mine");
    FocusControl(page, IDC_PAGE_NAME);
    Pump();
    EXPECT_EQ(Focused(), IDC_PAGE_NAME);
}

TEST_F(PageList, BuiltInNameIsRefused) {
    driver.shared.Set("QIEData", BytesOf(L"logo.qie"));
    Store(L"Mine");
    Open(L"Mine");
    for (const wchar_t* name : {L"copy", L"logo"}) {
        messages.Expect(L"A default security watermark with this name");
        SaveAs(name);
        EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Mine");
    }

    Click(page, IDC_PAGE_NEW);
    messages.Expect(L"A default security watermark with this name");
    SaveAs(L"Copy");
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Undefined_01");
    EXPECT_EQ(Focused(), IDC_PAGE_NAME);

    // The new entry is still new, even when it replaces another.
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Second try");
    messages.Expect(L"Do you want to replace", IDYES);
    SaveAs(L"Mine");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"logo", L"Mine"));
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Second try");
}

// An image of the editor's list comes back with every load, where a job finds it by its name: an entry of the
// user's saved under that name would never print.
TEST_F(PageList, AnEntryOfTheUsersNeverTakesTheNameOfAnImage) {
    driver.shared.Set("QIEData", BytesOf(L"logo.qie"));
    Store(L"Mine");
    Open(L"Mine");
    messages.Expect(L"security watermark with this name", IDYES);
    SaveAs(L"logo");
    messages.Expect(kSaveQuestion, IDYES);
    ASSERT_TRUE(sheet->Ok());
    EXPECT_EQ(AppliedName(), L"Mine");
    EXPECT_EQ(PrintedText(), L"Mine");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"logo", L"Mine"));
}

// A refused name leaves the entry new, under its own name, and so New asks again. Whatever the answer, the
// draft is what it was: saved under its own name before the next entry, kept on show, or, on No, discarded
// as any new entry is.
TEST_F(PageList, NewAfterARefusedNameAsksAgain) {
    struct Case {
        int answer;
        const wchar_t* picked;
        size_t items;
    };
    for (const Case& test :
         {Case{IDYES, L"Undefined_02", 9}, Case{IDCANCEL, L"Undefined_01", 8}, Case{IDNO, L"[None]", 7}}) {
        SCOPED_TRACE(test.answer);
        ForgetSharedWatermarks(driver);
        Open();
        Click(page, IDC_PAGE_NEW);
        Type(page, IDC_PAGE_LINE_TEXT_1, L"Draft");
        Type(page, IDC_PAGE_NAME, L"Copy");
        messages.Expect(kSaveQuestion, IDYES);
        messages.Expect(L"A default security watermark with this name");
        messages.Expect(kSaveQuestion, test.answer);
        Click(page, IDC_PAGE_NEW);
        EXPECT_EQ(Picked(), test.picked);
        EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), test.items);
        if (test.answer == IDCANCEL) {
            EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Undefined_01");
            EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Draft");
        }
        if (test.answer != IDNO) messages.Expect(kSaveQuestion, IDYES);
        ASSERT_TRUE(sheet->Ok());
        if (test.answer == IDNO) {
            EXPECT_THAT(StoredCustomNames(), IsEmpty());
        } else {
            EXPECT_EQ(FieldText(Stored(L"Undefined_01").lineTexts[0]), L"Draft");
        }
    }
}

TEST_F(PageList, CustomNameIsReplacedOnlyOnYes) {
    for (const wchar_t* name : {L"A", L"B", L"C"}) Store(name);
    Open(L"B");
    messages.Expect(L"Do you want to replace", IDCANCEL);
    SaveAs(L"A");
    EXPECT_EQ(Focused(), IDC_PAGE_WATERMARKS);
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"A");

    messages.Expect(L"Do you want to replace", IDNO);
    Click(page, IDC_PAGE_SAVE);
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"B");

    SaveAs(L"b");  // Its own name, in another case.
    messages.Expect(L"Do you want to replace", IDYES);
    SaveAs(L"A");
    EXPECT_EQ(Picked(), L"A");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"A", L"C"));
    EXPECT_STREQ(Stored(L"A").lineTexts[0], L"B");
}

// An entry without a name is saved under the one typed, even a built-in or another entry's. Each is still
// its own, on the page and in the job.
TEST_F(PageList, AnEntryWithoutANameTakesAnyNameAtOnce) {
    const RequestSpy spy(plugin.Module());
    for (const wchar_t* name : {L"Other", L"Copy"}) {
        for (const char* value : {::StoredList<SecurityWatermarkRecord>::kNames.count,
                                  ::StoredList<SecurityWatermarkRecord>::kNames.data}) {
            driver.shared.Delete(value);
        }
        Store(L"", [](SecurityWatermarkRecord& record) { SetFieldText(record.lineTexts[0], L"Unnamed"); });
        Store(L"Other");
        Open(L"");
        SaveAs(name);
        EXPECT_EQ(Picked(), name);
        EXPECT_TRUE(sheet->Ok());
        EXPECT_THAT(StoredCustomNames(), ElementsAre(name, L"Other"));
        standin::Job job(driver);
        standin::PrintJob(plugin, job, 1);
        EXPECT_EQ(spy.FirstLine(), L"Unnamed") << name;
        Open();
        EXPECT_EQ(TextOf(page, IDC_PAGE_LINE_TEXT_1), L"Unnamed") << name;
    }
}

TEST_F(PageList, DeleteAsksAndIsWrittenByApply) {
    Store(L"Old");
    Store(L"Kept");
    SetChoice(L"Old", 6).pageSelection = PageSelection::FirstOnly;
    Open();
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    messages.Expect(L"Are you sure", IDNO);
    Click(page, IDC_PAGE_DELETE);
    EXPECT_EQ(Picked(), L"Old");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));  // The kept entry counts as unedited.
    EXPECT_TRUE(sheet->Apply());
    EXPECT_STREQ(Stored(L"Old").lineTexts[0], L"Edited");

    messages.Expect(L"Are you sure", IDYES);
    Click(page, IDC_PAGE_DELETE);
    EXPECT_EQ(Picked(), L"[None]");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Old", L"Kept"));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Kept"));
    EXPECT_TRUE(std::ranges::equal(BytesOf(*driver.Block()), BytesOf(SecurityPkgPluginData())));
}

// A key on Delete only deletes: after a No the edits are still unsaved, and a new entry still new, unlike
// after a click.
TEST_F(PageList, DeleteByKeyLeavesWhatANoKeptUnsaved) {
    Store(L"Old");
    Open(L"Old");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    messages.Expect(L"Are you sure", IDNO);
    Press(IDC_PAGE_DELETE, VK_RETURN);
    EXPECT_EQ(Picked(), L"Old");
    messages.Expect(kSaveQuestion, IDNO);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_STREQ(Stored(L"Old").lineTexts[0], L"Old");

    Click(page, IDC_PAGE_NEW);
    messages.Expect(L"Are you sure", IDNO);
    Press(IDC_PAGE_DELETE, 'D');
    messages.Expect(L"Do you want to save", IDNO);
    Pick(L"Old");
    EXPECT_EQ(Picked(), L"[None]");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Old"));
}

// Another sheet may store a longer list between the size and the read. What the page or a job then has of
// that list is not all of it, so none of their paths writes it: not the load's own save for an image that
// the editor has added, nor leaving the page, Apply or OK.
TEST_F(PageList, AListThatCouldNotBeReadIsWrittenByNoPathOfThePageOrAJob) {
    for (const auto& [list, values, names] : EveryList()) {
        StoreEveryList();
        ListImages(L"new.qie");
        const Bytes before = values.Get(names.data);
        const DWORD countBefore = values.GetDword(names.count);

        // As the page opens, and again as the user comes back from another page of the sheet.
        {
            const auto growing = GrowOnce({{values, names.data}});
            Open();
        }
        {
            const auto growing = GrowOnce({{values, names.data}});
            VisitAnotherPage();
        }
        EXPECT_TRUE(sheet->Apply());
        EXPECT_TRUE(sheet->Ok());

        // A job reads the list once more, and saves its watermarks for another new image.
        SetChoice(L"Ours", kBuiltInWatermarks);
        ListImages(L"new.qie,newer.qie");
        {
            const auto growing = GrowOnce({{values, names.data}});
            standin::Job job(driver);
            standin::PrintJob(plugin, job, 1);
        }

        EXPECT_EQ(values.Get(names.data), before) << list;
        EXPECT_EQ(values.GetDword(names.count), countBefore) << list;
    }
}

// A load that runs out of memory has not read the lists whole either, whether it ran short reading a stored
// value or putting the entries in: leaving the page, Apply and OK write nothing of what it had, even after a
// later load that read them whole.
TEST_F(PageList, ListsThatALoadRanOutOfMemoryForAreWrittenByNoPathOfThePage) {
    size_t refusedSize = 0;
    int refusals = 0;
    const auto refused = REDIRECT_IMPORT({plugin.Module()}, malloc, [&](size_t size) {
        return size == refusedSize && ++refusals ? nullptr : malloc(size);
    });
    const auto lists = EveryList();
    StoreEveryList();
    std::vector<std::pair<Bytes, DWORD>> stored;
    for (const auto& [list, values, names] : lists)
        stored.emplace_back(values.Get(names.data), values.GetDword(names.count));
    const auto expectAsStored = [&](const std::string& path) {
        for (size_t i = 0; i < lists.size(); ++i) {
            const auto& [list, values, names] = lists[i];
            EXPECT_EQ(values.Get(names.data), stored[i].first) << list << ", " << path;
            EXPECT_EQ(values.GetDword(names.count), stored[i].second) << list << ", " << path;
        }
    };

    // The page opens while every allocation of that size fails; then the user leaves it, applies, comes back
    // and closes the sheet with OK.
    const auto openWithout = [&](size_t size, const std::string& what) {
        StoreEveryList();
        refusedSize = size;
        refusals = 0;
        Open();
        refusedSize = 0;
        EXPECT_GT(refusals, 0) << what;
        EXPECT_TRUE(sheet->Page().OnKillActive(0));
        expectAsStored(what + ", leaving the page");
        EXPECT_TRUE(sheet->Apply());
        expectAsStored(what + ", Apply");
        VisitAnotherPage();
        EXPECT_TRUE(sheet->Ok());
        expectAsStored(what + ", OK");
    };
    // No room for one list's stored value: the user's single tracking entry takes 936 bytes.
    for (size_t i = 0; i < lists.size(); ++i) {
        openWithout(stored[i].first.size(), std::string("no room for the ") + lists[i].list);
    }
    openWithout(sizeof(SecPkgListNode), "no room for an entry");
}

// Apply cannot store them, so what the user has made stays on show, and goes when the page does.
TEST_F(PageList, EditsToAListThatCouldNotBeReadStayOnShowAfterAVisitToAnotherPage) {
    Store(L"Ours");
    {
        const auto growing = GrowOnce({{driver.shared, ::StoredList<SecurityWatermarkRecord>::kNames.data}});
        Open();
    }
    Click(page, IDC_PAGE_NEW);
    SaveAs(L"Mine");
    EXPECT_TRUE(sheet->Apply());
    EXPECT_TRUE(sheet->Page().OnKillActive(0));
    sheet->Page().OnSetActive(0);
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).at(1), L"Mine");
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Ours"));
}

// The page adds from its window procedure, which no exception may leave.
TEST_F(PageList, NewAddsNothingWhenMemoryRunsOut) {
    Open();
    {
        const auto refused = REDIRECT_IMPORT({plugin.Module()}, malloc, [](size_t size) {
            return size == sizeof(SecPkgListNode) ? nullptr : malloc(size);
        });
        Click(page, IDC_PAGE_NEW);
    }
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).size(), 1 + kBuiltInWatermarks);
    EXPECT_EQ(Picked(), L"[None]");
    Click(page, IDC_PAGE_NEW);
    EXPECT_EQ(Picked(), L"Undefined_01");
}

TEST_F(PageList, EditsSurviveAVisitToAnotherPage) {
    const auto visitAnotherPage = [&] {
        EXPECT_TRUE(sheet->Page().OnKillActive(0));
        sheet->Page().OnSetActive(0);
    };
    Open();
    Store(L"From elsewhere");
    visitAnotherPage();
    EXPECT_EQ(ItemsOf(page, IDC_PAGE_WATERMARKS).at(1), L"From elsewhere");

    Click(page, IDC_PAGE_NEW);
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Typed");
    Type(page, IDC_PAGE_NAME, L"Mine");
    visitAnotherPage();
    EXPECT_EQ(TextOf(page, IDC_PAGE_NAME), L"Mine");
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_SAVE));  // As after every refresh; Apply still asks.
    ApplyEdits();
    visitAnotherPage();
    EXPECT_EQ(Picked(), L"Mine");
    EXPECT_TRUE(sheet->Ok());
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Typed");
}

// A job in black and white, or a machine without the entry's face, shows it otherwise than it is stored.
TEST_F(PageList, ApplyKeepsTheColourAndFaceThatTheJobOrTheMachineCannotUse) {
    Store(L"Teal", [](SecurityWatermarkRecord& record) {
        record.color = MakeRecordColor(kCyan, L"Cyan");
        SetFieldText(record.face, "No such face");
    });
    const auto stored = [&] {
        return ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records.at(6);
    };
    const SecurityWatermarkRecord before = stored();
    SetChoice(L"Teal", kBuiltInWatermarks);
    driver.Settings().Color().Set(ColorMode::Monochrome);
    Open();
    ASSERT_EQ(Picked(), L"Teal");
    EXPECT_EQ(TextOf(page, IDC_PAGE_FONT), L"Arial");
    ASSERT_TRUE(sheet->Apply());
    EXPECT_EQ(stored().color.value, kCyan.value);
    EXPECT_STREQ(stored().face, "No such face");

    // The refresh on coming back repairs the entry for the job of that moment.
    driver.Settings().Color().Set(ColorMode::Automatic);
    Open();
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    EXPECT_TRUE(sheet->Page().OnKillActive(0));
    driver.Settings().Color().Set(ColorMode::Monochrome);
    sheet->Page().OnSetActive(0);
    ApplyEdits();
    SecurityWatermarkRecord edited = before;
    SetFieldText(edited.lineTexts[0], L"Edited");
    const SecurityWatermarkRecord after = stored();
    EXPECT_EQ(std::vector(BytesOf(after).begin(), BytesOf(after).end()),
              std::vector(BytesOf(edited).begin(), BytesOf(edited).end()));
}

// Choosing another entry or visiting another page does not make the edits saved.
TEST_F(PageList, ApplyAsksAboutEditsAfterAnotherChoiceOrAVisit) {
    Store(L"Mine");
    for (const bool visit : {false, true}) {
        SetChoice(L"Mine", 6);
        Open();
        if (visit) {
            Choose(page, IDC_PAGE_PRINT_ONTO, L"First page only");
            EXPECT_TRUE(sheet->Page().OnKillActive(0));
            sheet->Page().OnSetActive(0);
        } else {
            Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
            Pick(L"Copy");
        }
        messages.Expect(kSaveQuestion, IDNO);
        EXPECT_TRUE(sheet->Apply());
        EXPECT_EQ(AppliedName(), L"Mine");
        EXPECT_EQ(driver.Block()->pageSelection, PageSelection::All);
        EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Mine");
    }
}

// Left behind under "[None]", the edits go with the list at Apply, and are not asked about again.
TEST_F(PageList, EditsLeftUnderNoneAreAppliedWithoutAsking) {
    Store(L"Mine");
    Open(L"Mine");
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    Pick(L"[None]");
    EXPECT_TRUE(sheet->Apply());
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Edited");
    Pick(L"Mine");
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(AppliedName(), L"Mine");
}

TEST_F(PageList, SharedEntriesAreOutOfAUsersReach) {
    Store(L"Company");
    Store(L"");
    driver.perUser = true;
    // A shared entry without a name may be given one, but is not the user's to delete.
    Open(L"");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_NAME));
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_LINE_TEXT_1));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_DELETE));
    SendMessageW(page, WM_HOTKEY, 0, MAKELPARAM(0, 'D'));
    Pump();

    Pick(L"Company");
    EXPECT_THAT(UsableControls(), ElementsAre(IDC_PAGE_WATERMARKS, IDC_PAGE_NEW, IDC_PAGE_STYLE_TOOLBAR,
                                              IDC_PAGE_PRINT_ONTO, IDC_PAGE_ALIGN_TOOLBAR));
    Choose(page, IDC_PAGE_PRINT_ONTO, L"First page only");
    ApplyEdits();
    EXPECT_FALSE(driver.user.Has("ZtSecurityPkgSWMData"));

    Click(page, IDC_PAGE_NEW);
    messages.Expect(L"A default security watermark with this name");
    SaveAs(L"Company");
    SaveAs(L"Mine");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_DELETE));
    EXPECT_TRUE(sheet->Ok());
    EXPECT_TRUE(StoredList().IsUserEntry(L"Mine"));

    // Here the user's list can be used, but not written.
    driver.platform = Platform::NT4;
    Open();
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NEW));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_DELETE));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_NAME));
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    ApplyEdits();
    EXPECT_STREQ(Stored(L"Mine").lineTexts[0], L"Undefined");
}

// The list knows a user's entry by its name: one stored without a name is the user's to delete once it is
// saved under one.
TEST_F(PageList, AUsersEntryWithoutANameIsDeletedOnceItHasOne) {
    driver.perUser = true;
    Store(L"", [](SecurityWatermarkRecord& record) { SetFieldText(record.lineTexts[0], L"Text"); });
    Store(L"Other");
    Open(L"");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_NAME));
    EXPECT_FALSE(IsEnabled(page, IDC_PAGE_DELETE));
    SaveAs(L"Named");
    ASSERT_EQ(Picked(), L"Named");
    EXPECT_TRUE(IsEnabled(page, IDC_PAGE_DELETE));
    messages.Expect(L"Are you sure", IDYES);
    Click(page, IDC_PAGE_DELETE);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_THAT(StoredCustomNames(), ElementsAre(L"Other"));
}

TEST_F(PageList, ListDropsAsWideAsItsLongestName) {
    const auto droppedWidth = [&] {
        SendDlgItemMessageW(page, IDC_PAGE_WATERMARKS, CB_SHOWDROPDOWN, TRUE, 0);
        SendDlgItemMessageW(page, IDC_PAGE_WATERMARKS, CB_SHOWDROPDOWN, FALSE, 0);
        return SendDlgItemMessageW(page, IDC_PAGE_WATERMARKS, CB_GETDROPPEDWIDTH, 0, 0);
    };
    Open();
    const LRESULT narrow = droppedWidth();
    Click(page, IDC_PAGE_NEW);
    SaveAs(std::wstring(39, L'W'));
    EXPECT_GT(droppedWidth(), narrow);
    SaveAs(L"W");
    EXPECT_EQ(droppedWidth(), narrow);
}

}  // namespace
