/*
 * Checks how watermark and tracking lists are loaded from a printer's shared and per-user values,
 * repaired for display and saved again. Most tests put a count and a block of packed records into
 * driver.shared or driver.user, load through the store, then compare the names shown and the bytes
 * left behind. The built-in entries come first, then the shared custom ones, then the user's, so
 * positions matter: with six built-in watermarks, the first custom one is at index 6. A store must
 * be loaded before entries are added, and a change reaches the values only through a save, or
 * through a load that has its own reason to save.
 */
#include "module/list_store.h"

#include "formats/text.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "module/stored_lists.h"
#include "support/printer_test.h"

namespace {

using testing::ElementsAre;
using Watermarks = std::vector<SecurityWatermarkRecord>;
using Names = std::vector<std::wstring>;

constexpr char kCount[] = "ZtSecurityPkgSWMCount";
constexpr char kData[] = "ZtSecurityPkgSWMData";
constexpr char kIDCount[] = "ZtSecurityPkgIDTCount";
constexpr char kIDData[] = "ZtSecurityPkgIDTData";

// The colour's stored name is deliberately wrong. A load has to show the proper name for the
// colour, while an untouched entry has to be saved with "stale" still in it, so the byte
// comparisons catch a refreshed name that leaks into storage.
SecurityWatermarkRecord Custom(std::wstring_view name, MarkColor color = kBlack,
                               std::string_view face = "Tahoma") {
    SecurityWatermarkRecord record{.color = MakeRecordColor(color, L"stale"), .type = WatermarkType::Text};
    SetFieldText(record.name, name);
    SetFieldText(record.face, face);
    return record;
}

IDTrackingRecord IDEntry(std::wstring_view name) {
    IDTrackingRecord record{};
    SetFieldText(record.name, name);
    return record;
}

// Lays the records out as a module with another record size would. A stride of 1524 cuts the last
// 8 bytes off each 1532-byte record, and 1600 adds 68 bytes of 0xEE, which are not zero so that a
// reader taking them for fields would show it.
Bytes Packed(const Watermarks& records, size_t stride = sizeof(SecurityWatermarkRecord)) {
    Bytes data;
    for (const auto& record : records) {
        Bytes one(BytesOf(record).begin(), BytesOf(record).end());
        one.resize(stride, 0xEE);
        data.insert(data.end(), one.begin(), one.end());
    }
    return data;
}

template <class T>
Bytes Raw(const T& object) {
    const ByteView bytes = BytesOf(object);
    return {bytes.begin(), bytes.end()};
}

class ListStore : public PrinterTest {
protected:
    // Outside per-user mode, loading the list of a new printer also stores the built-in entries in
    // the shared values. Tests that need those values untouched switch the mode on first.
    ListStore() { store.SetPerUserMode(false); }

    // Builds the built-in records from the driver's present language, so a test that wants them
    // stored in one language and shown in another must call this before it changes the language.
    Watermarks BuiltInAnd(const Watermarks& custom) {
        const auto builtIn = MakeDefaultWatermarks(driver, CResourceHandler::For(driver).get());
        Watermarks all(builtIn.begin(), builtIn.end());
        all.insert(all.end(), custom.begin(), custom.end());
        return all;
    }

    static void Keep(standin::ValueStore& values, const Watermarks& records) {
        values.SetDword(kCount, records.size());
        values.Set(kData, Packed(records));
    }
    // The tracking entries go in as the vector's own memory, so their stride is always
    // sizeof(IDTrackingRecord); two entries make 1872 bytes.
    static void Keep(standin::ValueStore& values, const std::vector<IDTrackingRecord>& records) {
        values.SetDword(kIDCount, records.size());
        values.Set(kIDData,
                   {reinterpret_cast<const uint8_t*>(records.data()), records.size() * sizeof records[0]});
    }

    template <class Record>
    std::wstring LastStoredName(bool shared) {
        const auto stored =
            shared ? ReadSharedRecords<Record>(driver, false) : ReadUserRecords<Record>(driver);
        return stored.records.empty() ? L"" : std::wstring(FieldText(stored.records.back().name));
    }

    Names NamesFrom(size_t first) const {
        Names names;
        for (size_t i = first; i < store.Count(); ++i) names.emplace_back(store.GetAt(i)->Name());
        return names;
    }

    // By default the result leaves out the built-in entries, so expectations list just what
    // follows them; pass 0 to see the whole list. A failed load is reported but does not end the
    // test, because a function that returns a value cannot use ASSERT_TRUE.
    Names Load(size_t first = kBuiltInWatermarks) {
        EXPECT_TRUE(store.LoadWatermarks());
        return NamesFrom(first);
    }

    const SecurityWatermarkRecord& Record(std::wstring_view name) { return *store.FindWatermark(name); }

    // Declared before the store, which is given its address, so that it is constructed first and
    // destroyed last. Tests change its fields between loads, and the next load goes by the new
    // values.
    SecurityPkgPluginData block;
    CSecurityPkgLinkFromToReg store{driver.Settings(), &block, driver};
};

TEST_F(ListStore, ANewPrinterGetsTheBuiltInWatermarks) {
    // In per-user mode the built-in entries are shown without being stored, which the missing
    // count below confirms.
    store.SetPerUserMode(true);
    EXPECT_THAT(Load(0), ElementsAre(L"Confidential 1", L"Confidential 2", L"Sample", L"Copy",
                                     L"Confidential [image]", L"Do not copy [image]"));
    EXPECT_FALSE(driver.shared.Has(kCount));
    EXPECT_STREQ(Record(L"Confidential 2").lineTexts[0], L"Confidential");
    EXPECT_EQ(Record(L"Confidential 2").style, FontStyle::Italic);
    EXPECT_FALSE(Record(L"Copy").overprint);
    EXPECT_TRUE(Record(L"Do not copy [image]").overprint);
    EXPECT_EQ(Record(L"Do not copy [image]").imagePath, driver.directory + L"nocopy.qie");

    // The same store now writes what it shows: six records of 1532 bytes, 9192 in all.
    store.SetPerUserMode(false);
    Load();
    EXPECT_EQ(driver.shared.GetDword(kCount), 6U);
    EXPECT_EQ(driver.shared.Get(kData).size(), 6U * 1532);
}

// The texts come from the fixed language's table only when the switch says exactly 1, else from the table of
// the user's language in Windows, which need not be the host's; the face goes with the texts.
TEST_F(ListStore, TheBuiltInWatermarksHaveAFaceWithTheGlyphsOfTheirTexts) {
    constexpr LANGID kJapanese = 0x0411;
    // Windows offers its Japanese texts only with a face that can show them.
    const auto japaneseFonts =
        FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            return wanted->lfCharSet == SHIFTJIS_CHARSET ? found(wanted, nullptr, 0, data) : 1;
        });
    // Each row gives the switch, the fixed language, the host's language and the user's language
    // in Windows. In the first row the switch is 2, so fixed English is ignored and the user's
    // Japanese decides; in the third the host's Japanese has no say and the texts stay English.
    // Only the last row, with the switch at 1, uses the fixed language.
    const struct {
        Languages languages;
        const char* face;
    } cases[] = {
        {{2, kEnglishUnitedStates, kEnglishUnitedStates, kJapanese}, "MS PGothic"},
        {{0, 0, kEnglishUnitedStates, kJapanese}, "MS PGothic"},
        {{0, 0, kJapanese, kEnglishUnitedStates}, "Arial"},
        {{1, kJapanese, kEnglishUnitedStates, kEnglishUnitedStates}, "MS PGothic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        UseLanguages(c.languages);
        CSecurityPkgLinkFromToReg fresh{driver.Settings(), &block, driver};
        ASSERT_TRUE(fresh.LoadWatermarks());
        const SecurityWatermarkRecord& first = fresh.GetAt(0)->Watermark();
        // Japanese kana and ideographs lie above U+3000, while the C that starts the English text
        // is U+0043, so the first character is enough to tell the two tables apart.
        const bool japaneseText = first.lineTexts[0][0] > 0x3000;
        EXPECT_EQ(japaneseText, std::string_view(c.face) != "Arial");
        EXPECT_STREQ(first.face, c.face);
    }
}

TEST_F(ListStore, ANewPrinterGetsTheBuiltInTrackingEntries) {
    ASSERT_TRUE(store.LoadIDRecords());
    // The name is found whatever its case: the entry is stored as "Sample 2".
    const IDTrackingRecord& second = *store.FindIDRecord(L"SAMPLE 2");
    using enum InfoItemKind;
    // Kinds and texts run in parallel, so itemTexts[1] belongs to UserName and itemTexts[2] to
    // ComputerName.
    EXPECT_THAT(second.itemKinds, ElementsAre(DateAndTime, UserName, ComputerName, MacAddress, None, JobName,
                                              None, None, None));
    EXPECT_EQ(second.itemTexts[1], CSPKGSettings::GetUserName(false));
    EXPECT_TRUE(second.locked);
    // A lookup that matches nothing gives the first entry, not null, so a caller cannot take a
    // result as proof that the name exists.
    EXPECT_STREQ(store.FindIDRecord(L"unknown")->name, L"Sample 1");
    EXPECT_EQ(driver.shared.Get("ZtSecurityPkgIDTData").size(), 2U * 936);
}

// A job's store reloads after every sheet; where the built-in entries are not stored, each load shows the
// machine as it is then.
TEST_F(ListStore, TheBuiltInTrackingEntriesTakeTheMachinesValuesAtEachLoad) {
    // Without this the first load would store the entries, and the second would read them back
    // instead of building them anew.
    store.SetPerUserMode(true);
    std::wstring computer = L"FRONT-DESK";
    // The lambda holds the name by reference, so assigning to it later changes what the next load
    // sees. As Windows does, it reports the length without the terminator.
    const auto name = FAKE(GetComputerNameW, [&](wchar_t* out, DWORD* size) {
        SetFieldText(std::span(out, *size), computer);
        *size = computer.size();
        return TRUE;
    });
    ASSERT_TRUE(store.LoadIDRecords());
    EXPECT_STREQ(store.GetAt(1)->IDRecord().itemTexts[2], L"FRONT-DESK");

    computer = L"BACK-OFFICE";
    ASSERT_TRUE(store.LoadIDRecords());
    EXPECT_STREQ(store.GetAt(0)->IDRecord().itemTexts[2], L"BACK-OFFICE");
    EXPECT_STREQ(store.GetAt(1)->IDRecord().itemTexts[2], L"BACK-OFFICE");
    EXPECT_FALSE(driver.shared.Has(kIDCount));
}

TEST_F(ListStore, BuiltInEntriesPrintInThePresentLanguageUnderTheirStoredNames) {
    // Stored while the printer still speaks English, so the German text and colour name below
    // cannot come from the stored records. The lookup name stays "Copy", because the stored name
    // identifies the entry.
    Keep(driver.shared, BuiltInAnd({}));
    UseLanguage(0x0407);
    CSecurityPkgLinkFromToReg german{driver.Settings(), &block, driver};
    german.SetPerUserMode(false);
    ASSERT_TRUE(german.LoadWatermarks());
    EXPECT_STREQ(german.FindWatermark(L"Copy")->lineTexts[0], L"Kopie");
    EXPECT_STREQ(german.FindWatermark(L"Copy")->color.name, L"Schwarz");
}

TEST_F(ListStore, UserEntriesFollowTheSharedOnesWhoseNamesTheyCannotTake) {
    Keep(driver.shared, BuiltInAnd({Custom(L"Ours")}));
    // "OURS" differs from the shared name in case alone, and that is enough to hide it.
    Keep(driver.user, {Custom(L"OURS"), Custom(L"Mine")});
    EXPECT_THAT(Load(), ElementsAre(L"Ours", L"Mine"));
    EXPECT_FALSE(store.IsUserEntry(L"ours"));
    EXPECT_TRUE(store.IsUserEntry(L"mine"));

    // Hidden, but still the user's: saving keeps it.
    store.SaveWatermarks();
    // The hidden entry is written after the visible ones, so it moves from first place to second:
    // "Mine", then "OURS".
    const Watermarks saved = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_STREQ(saved[1].name, L"OURS");
}

TEST_F(ListStore, TemporaryListsAreReadWhenTheBlockAsksAndTheHostHasThem) {
    Keep(driver.shared, BuiltInAnd({Custom(L"Plain")}));
    // The block's request alone is not enough: with no temporary values present the load falls
    // back to the plain list.
    block.temporaryLists = 1;
    EXPECT_THAT(Load(), ElementsAre(L"Plain"));

    driver.shared.SetDword("TempZtSecurityPkgSWMCount", 7);
    driver.shared.Set("TempZtSecurityPkgSWMData", Packed(BuiltInAnd({Custom(L"Temporary")})));
    EXPECT_THAT(Load(), ElementsAre(L"Temporary"));
    // The temporary values are still there, so it is the block's flag that brings the plain list
    // back.
    block.temporaryLists = 0;
    EXPECT_THAT(Load(), ElementsAre(L"Plain"));
}

// The host keeps a copy while it works on the settings; only a whole copy stands in for the plain list.
TEST_F(ListStore, NoPartOfTheHostsCopyIsWrittenOverThePlainList) {
    const Watermarks plain = BuiltInAnd({Custom(L"Plain")});
    Keep(driver.shared, plain);
    const Bytes plainIDs =
        Raw(std::array{IDTrackingRecord{.name = L"Plain 1"}, IDTrackingRecord{.name = L"Plain 2"}});
    driver.shared.SetDword("ZtSecurityPkgIDTCount", 2);
    driver.shared.Set("ZtSecurityPkgIDTData", plainIDs);
    block.temporaryLists = 1;

    // Both counts are present without their data, so neither copy is whole. The load has to show
    // the plain list and must not store it again or complete it from the half copy.
    driver.shared.SetDword("TempZtSecurityPkgSWMCount", 7);
    driver.shared.SetDword("TempZtSecurityPkgIDTCount", 2);
    EXPECT_THAT(Load(), ElementsAre(L"Plain"));
    ASSERT_TRUE(store.LoadIDRecords());
    EXPECT_EQ(driver.shared.Get(kData), Packed(plain));
    EXPECT_EQ(driver.shared.Get("ZtSecurityPkgIDTData"), plainIDs);

    // A new image of the editor's is shown, but saving is left to the host.
    driver.shared.Set("TempZtSecurityPkgSWMData", Packed(BuiltInAnd({Custom(L"Temporary")})));
    // With a plain list a new image makes the load save. Here that save would put the temporary
    // entries, or the image, into the plain list, so the stored bytes must stay the same.
    ListImages(L"new.qie");
    EXPECT_THAT(Load(), ElementsAre(L"new", L"Temporary"));
    EXPECT_EQ(driver.shared.Get(kData), Packed(plain));
}

TEST_F(ListStore, SavingWritesEachEntryToItsOwnStore) {
    // Before the first load there is no list to add to, and the call answers with null.
    EXPECT_EQ(store.AddWatermark(Custom(L"Too early"), false), nullptr);
    Load();
    store.AddWatermark(Custom(L"Ours"), false);
    store.SaveWatermarks();
    EXPECT_EQ(driver.shared.GetDword(kCount), 7U);

    // The second argument makes this the user's entry. It lands at index 7, after the six built-in
    // entries and "Ours" at 6, and the save puts it in the user's values alone.
    store.AddWatermark(Custom(L"Mine"), true);
    store.SaveWatermarks();
    EXPECT_EQ(driver.user.Get(kData), Packed({Custom(L"Mine")}));

    // Removing the user's last entry still has to be written, as a count of 0; skipping the save
    // for an empty list would bring "Mine" back at the next load.
    store.RemoveAt(7);
    store.SaveWatermarks();
    EXPECT_EQ(driver.user.GetDword(kCount), 0U);
    EXPECT_THAT(Load(), ElementsAre(L"Ours"));

    // Once the driver is per user, a save leaves the shared list alone. "Ours" is gone from the
    // store, yet the shared count is still 7.
    driver.perUser = true;
    store.RemoveAt(6);
    store.SaveWatermarks();
    EXPECT_EQ(driver.shared.GetDword(kCount), 7U);
}

TEST_F(ListStore, ADamagedListLoadsItsWholeRecordsAndIsNotOverwritten) {
    const Watermarks records = BuiltInAnd({Custom(L"A"), Custom(L"B")});
    // Eight records take 12256 bytes. Without the last 3 there are seven whole ones, the six
    // built-in entries and "A"; "B" is incomplete and must be dropped rather than shown with a
    // partial tail.
    Bytes cut = Packed(records);
    cut.resize(cut.size() - 3);
    // The stride is the data size divided by the count where that is plausible: 12800 / 8 = 1600
    // and 12192 / 8 = 1524 are followed. With a count of 16 it would be 766, and with 2 it would
    // be 6128, so the reader falls back to 1532 and finds eight records. Ten bytes hold no record
    // at all, and a count of 0 does not hide data that is there.
    const struct {
        DWORD count;
        Bytes data;
        Names names;
    } cases[] = {
        {0xFFFFFFFF, Packed(records), {L"A", L"B"}},
        {16, Packed(records), {L"A", L"B"}},
        {2, Packed(records), {L"A", L"B"}},
        {8, cut, {L"A"}},
        {static_cast<DWORD>(cut.size()), cut, {L"A"}},
        {8, Packed(records, 1600), {L"A", L"B"}},
        {8, Packed(records, 1524), {L"A", L"B"}},
        {8, Bytes(10, 1), {}},
        {0, Packed(records), {L"A", L"B"}},
    };
    for (const auto& [count, data, names] : cases) {
        driver.shared.SetDword(kCount, count);
        driver.shared.Set(kData, data);
        EXPECT_EQ(Load(), names) << count << " in " << data.size();
        // The load must not tidy up what it could not fully understand: the bytes stay just as
        // they were found.
        EXPECT_EQ(driver.shared.Get(kData), data);
    }
}

// What the store shows of a list it could not read is not all of it, or only the built-in entries: it
// never writes that list, whoever asks it to save, while it still writes the other list of the kind.
// Memory that runs out as the user's entries are put in leaves their list unwritten; the shared entries were
// all in by then, and are written.
TEST_F(ListStore, ALoadThatRanOutOfMemoryAmongTheUsersEntriesWritesOnlyTheSharedOnes) {
    Keep(driver.shared, BuiltInAnd({Custom(L"Ours")}));
    Keep(driver.user, {Custom(L"Mine"), Custom(L"Also mine")});
    const Bytes userBefore = driver.user.Get(kData);
    {
        // One head, six built-in entries and "Ours" make eight nodes, which take the counter from
        // 8 to 0. The ninth request, for the user's first entry, finds 0 and is refused.
        int untilRefusal = 1 + kBuiltInWatermarks + 1;  // The list's head, then the shared entries.
        // Fetched before the function is replaced, so that the replacement can pass requests on
        // without calling itself.
        const auto real = FindExport<decltype(malloc)>(GetModuleHandleW(L"msvcrt"), "malloc");
        // The size is tested first, so requests for anything but a list node neither lower the
        // counter nor fail. After the refusal the counter goes on below zero, so no second request
        // is refused.
        const auto refused = FAKE(malloc, [&](size_t size) {
            return size == sizeof(SecPkgListNode) && untilRefusal-- == 0 ? nullptr : real(size);
        });
        EXPECT_FALSE(store.LoadWatermarks());
        // A counter below zero proves that the refusal took place; otherwise the load might have
        // failed for another reason.
        ASSERT_LT(untilRefusal, 0);
    }
    EXPECT_EQ(NamesFrom(kBuiltInWatermarks), Names{L"Ours"});
    ASSERT_TRUE(store.AddWatermark(Custom(L"Added"), false));
    // The result is false because one of the two lists was not written, although the shared one
    // was. A caller must not read it as "nothing was saved".
    EXPECT_FALSE(store.SaveWatermarks());
    EXPECT_EQ(LastStoredName<SecurityWatermarkRecord>(true), L"Added");
    EXPECT_EQ(driver.user.Get(kData), userBefore);
    EXPECT_EQ(driver.user.GetDword(kCount), 2U);
}

TEST_F(ListStore, AListThatCouldNotBeReadOnceIsNeverWrittenByThatStore) {
    // The values are held by reference, so the address comparison in the loop can tell the shared
    // store from the user's.
    const struct {
        const char* list;
        const standin::ValueStore& values;
        MarkKind kind;
    } cases[] = {
        {"shared watermarks", driver.shared, MarkKind::Watermark},
        {"own watermarks", driver.user, MarkKind::Watermark},
        {"shared tracking entries", driver.shared, MarkKind::IDTracking},
        {"own tracking entries", driver.user, MarkKind::IDTracking},
    };
    for (const auto& [list, values, kind] : cases) {
        const bool isShared = &values == &driver.shared;
        const bool isWatermark = kind == MarkKind::Watermark;
        const ListNames names =
            isWatermark ? StoredList<SecurityWatermarkRecord>::kNames : StoredList<IDTrackingRecord>::kNames;
        // All four lists are put back in every round, because the rounds before have saved "Added"
        // into some of them.
        Keep(driver.shared, BuiltInAnd({Custom(L"Ours")}));
        Keep(driver.user, {Custom(L"Mine")});
        Keep(driver.shared, {IDEntry(L"Sample 1"), IDEntry(L"Sample 2"), IDEntry(L"Ours")});
        Keep(driver.user, {IDEntry(L"Mine")});
        // A new image of the editor's makes the watermark load save.
        ListImages(L"new.qie");
        // Taken before the first load, since that load may itself try to save on account of the
        // new image.
        const Bytes before = values.Get(names.data);
        const DWORD countBefore = values.GetDword(names.count);

        CSecurityPkgLinkFromToReg lists(driver.Settings(), &block, driver);
        lists.SetPerUserMode(false);
        const auto load = [&] { return isWatermark ? lists.LoadWatermarks() : lists.LoadIDRecords(); };
        const auto save = [&] { return isWatermark ? lists.SaveWatermarks() : lists.SaveIDRecords(); };
        {
            // Lives for the first load alone, so the second load below finds the list undisturbed.
            // The first one still reports success: the reading trouble shows in the result of the
            // save.
            const auto growing = GrowOnce({{values, names.data}});
            ASSERT_TRUE(load());
        }
        // The flag is true for a user's entry, so passing isShared puts the new entry in the list
        // that was read well: if the shared list is the unreadable one, "Added" becomes the
        // user's. It can then show that the other list is still written.
        const bool added = isWatermark ? lists.AddWatermark(Custom(L"Added"), isShared) != nullptr
                                       : lists.AddIDRecord(IDEntry(L"Added"), isShared) != nullptr;
        ASSERT_TRUE(added);
        EXPECT_FALSE(save()) << list;
        // Nor does a load that reads it whole make it the store's to write.
        lists.Clear();
        ASSERT_TRUE(load());
        EXPECT_FALSE(save()) << list;

        EXPECT_EQ(values.Get(names.data), before) << list;
        EXPECT_EQ(values.GetDword(names.count), countBefore) << list;
        const std::wstring lastOfTheOther = isWatermark ? LastStoredName<SecurityWatermarkRecord>(!isShared)
                                                        : LastStoredName<IDTrackingRecord>(!isShared);
        EXPECT_EQ(lastOfTheOther, L"Added") << list;
    }
}

TEST_F(ListStore, NoUserEntryTakesABuiltInPlaceOfAListThatWasCutShort) {
    // One stored record where six are expected. The load fills in the other five, so "Do not copy
    // [image]" is at index 5 and the user's entry starts at 6 instead of sliding into a built-in
    // position.
    Keep(driver.shared, {BuiltInAnd({}).front()});
    Keep(driver.user, {Custom(L"Mine")});
    EXPECT_THAT(Load(kBuiltInWatermarks - 1), ElementsAre(L"Do not copy [image]", L"Mine"));

    // No count is stored here, just data for one record in each list, so "Sample 2" is supplied by
    // the load.
    driver.shared.Set("ZtSecurityPkgIDTData", BytesOf(IDTrackingRecord{.name = L"Sample 1"}));
    driver.user.Set("ZtSecurityPkgIDTData", BytesOf(IDTrackingRecord{.name = L"Mine"}));
    ASSERT_TRUE(store.LoadIDRecords());
    EXPECT_THAT(NamesFrom(0), ElementsAre(L"Sample 1", L"Sample 2", L"Mine"));
}

TEST_F(ListStore, ADamagedUserListLoadsItsWholeRecordsWithEveryTextTerminated) {
    driver.user.SetDword(kCount, 1000);
    // With a count of 1000 the 1632 bytes would give a stride of 1, so the record's own size is
    // used: one whole record, and 100 bytes left over.
    driver.user.Set(kData, Bytes(1532 + 100, 'a'));
    // No field in the data has a terminator. Each pair of 'a' bytes reads as the character 0x6161,
    // and the name keeps 39 of them because the last place of the field is given to the
    // terminator.
    EXPECT_THAT(Load(), ElementsAre(std::wstring(39, L'\x6161')));
    const SecurityWatermarkRecord& record = store.GetAt(6)->Watermark();
    EXPECT_EQ(std::wcslen(record.imagePath), 259U);
    EXPECT_EQ(std::wcslen(record.lineTexts[2]), 39U);
    EXPECT_EQ(std::strlen(record.face), 39U);
}

// Another version of the module may have written either list. Each is read at the stride that its own
// count gives, and what a shorter record lacks is zero, whatever the record read before it held.
TEST_F(ListStore, EachListIsReadAtItsOwnStrideAndAShorterRecordEndsInZeros) {
    // Its footer fields lie in the last 8 bytes, which a 1524-byte record lacks. It is the shared
    // record read just before the user's, so values left over from it would turn up in "Mine".
    SecurityWatermarkRecord footed = Custom(L"Footed");
    footed.footer = 1;
    footed.footerAlignment = Alignment::Right;
    const Watermarks shared = BuiltInAnd({footed});
    const Watermarks user = {Custom(L"Mine"), Custom(L"Also mine")};
    const struct {
        size_t sharedStride;
        size_t userStride;
    } cases[] = {{1532, 1524}, {1524, 1532}};
    for (const auto& [sharedStride, userStride] : cases) {
        SCOPED_TRACE(testing::Message() << sharedStride << " then " << userStride);
        driver.shared.SetDword(kCount, shared.size());
        driver.shared.Set(kData, Packed(shared, sharedStride));
        driver.user.SetDword(kCount, user.size());
        driver.user.Set(kData, Packed(user, userStride));
        EXPECT_THAT(Load(), ElementsAre(L"Footed", L"Mine", L"Also mine"));
        for (const wchar_t* name : {L"Mine", L"Also mine"}) {
            EXPECT_STREQ(Record(name).face, "Tahoma") << name;
            EXPECT_EQ(Record(name).footer, 0) << name;
            EXPECT_EQ(Record(name).footerAlignment, Alignment::Left) << name;
        }
        // Read at 1524 bytes the footer was never there and becomes 0; read at 1532 it is the
        // stored 1.
        EXPECT_EQ(Record(L"Footed").footer, sharedStride == 1532 ? 1 : 0);
    }
}

TEST_F(ListStore, TheLastUserEntryStaysDeletedEvenWhenItsCountWasLost) {
    Keep(driver.shared, BuiltInAnd({}));
    // No count goes with the data, and the entry is loaded all the same. A save that merely wrote
    // a count of 0 would therefore not delete it: the data must go too, or the next load would
    // find "Mine" again.
    driver.user.Set(kData, Packed({Custom(L"Mine")}));
    ASSERT_THAT(Load(), ElementsAre(L"Mine"));
    store.RemoveAt(6);
    store.SaveWatermarks();
    EXPECT_THAT(Load(), testing::IsEmpty());
}

TEST_F(ListStore, RemovingByNameTakesOnlyAWatermarkOfExactlyThatName) {
    Load();
    // Removal compares case, unlike the lookups by name, so a near match cannot delete an entry.
    EXPECT_FALSE(store.RemoveByName(L"SAMPLE"));
    EXPECT_TRUE(store.RemoveByName(L"Sample"));
    EXPECT_EQ(store.Count(), 5U);
    EXPECT_EQ(store.FindByName(L"Sample"), nullptr);

    // The store holds one kind at a time. Now that it holds tracking entries, even an exact name
    // is refused.
    store.LoadIDRecords();
    EXPECT_FALSE(store.RemoveByName(L"Sample 1"));
}

TEST_F(ListStore, TheEditorsImagesFollowTheBuiltInEntries) {
    // The extension is dropped in either case, a name without one is kept, and the empty item
    // between two commas still makes an entry, with an empty name.
    ListImages(L"logo.qie,stamp.QIE,,plain");
    EXPECT_THAT(Load(), ElementsAre(L"logo", L"stamp", L"", L"plain"));
    EXPECT_EQ(Record(L"logo").imagePath, driver.directory + L"\\logo.qie");

    // Drops the list stored by the first load, so the images counted next come from the new list
    // alone. Of its 14 items 12 are taken, which makes 18 entries with the built-in ones.
    driver.shared.Delete(kData);
    ListImages(L"1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(Load().size(), 12U);
}

TEST_F(ListStore, StoredImagesAreKeptInLineWithTheEditorsList) {
    const auto image = [&](const wchar_t* name, const wchar_t* path) {
        return MakeImageWatermark(driver, nullptr, {name, path});
    };
    Keep(driver.shared,
         BuiltInAnd({Custom(L"Text"), image(L"kept", L"C:\\kept.qie"), image(L"gone", L"C:\\gone.qie")}));
    // With no image list from the editor, stored images are hidden but not deleted.
    EXPECT_THAT(Load(), ElementsAre(L"Text"));
    EXPECT_EQ(driver.shared.GetDword(kCount), 9U) << "an empty image list is no reason to save";

    ListImages(L"kept.qie,new.qie,newer.qie");
    // New images go in front of the stored custom entries in the editor's order, while "kept"
    // stays where it was stored. The nine stored entries lose "gone" and gain two, which makes
    // ten.
    EXPECT_THAT(Load(), ElementsAre(L"new", L"newer", L"Text", L"kept"));
    EXPECT_EQ(driver.shared.GetDword(kCount), 10U);
}

TEST_F(ListStore, OnlyAMissingFaceOfASharedEntryIsReplacedAndFontsAreListedAtEveryLoad) {
    std::vector<BYTE> asked;
    bool installed = false;
    // As the screen answers: every character set of a face for DEFAULT_CHARSET, else only the one asked.
    const auto fonts =
        FAKE(EnumFontFamiliesExA, [&](HDC, LOGFONTA* wanted, FONTENUMPROCA found, LPARAM data, DWORD) {
            asked.push_back(wanted->lfCharSet);
            const auto offer = [&](const std::string& face, BYTE charset, DWORD type) {
                if (wanted->lfCharSet != DEFAULT_CHARSET && wanted->lfCharSet != charset) return;
                LOGFONTA font{.lfCharSet = charset};
                SetFieldText(font.lfFaceName, face);
                found(&font, nullptr, type, data);
            };
            // A raster face is installed but does not count as present, so the entry that uses it
            // is shown in Arial.
            offer("Face 0", ANSI_CHARSET, RASTER_FONTTYPE);
            for (int i = 1; i < 3000; ++i)
                offer("Face " + std::to_string(i), ANSI_CHARSET, TRUETYPE_FONTTYPE);
            offer("Greek Only", GREEK_CHARSET, TRUETYPE_FONTTYPE);
            if (installed) offer("Installed Later", ANSI_CHARSET, TRUETYPE_FONTTYPE);
            return 1;
        });
    Keep(driver.shared,
         BuiltInAnd({Custom(L"Last", kBlack, "Face 2999"), Custom(L"Raster", kBlack, "Face 0"),
                     Custom(L"Greek", kBlack, "Greek Only"), Custom(L"Later", kBlack, "Installed Later")}));
    Keep(driver.user, {Custom(L"Mine", kBlack, "Missing")});
    Load();
    EXPECT_STREQ(Record(L"Last").face, "Face 2999");
    EXPECT_STREQ(Record(L"Raster").face, "Arial");
    EXPECT_STREQ(Record(L"Greek").face, "Greek Only");
    EXPECT_STREQ(Record(L"Later").face, "Arial");
    // A user's entry keeps its face even where the face is missing; the replacement is for shared
    // entries.
    EXPECT_STREQ(Record(L"Mine").face, "Missing");
    // Two searches serve the whole load, however many entries there are.
    EXPECT_THAT(asked, ElementsAre(DEFAULT_CHARSET, ANSI_CHARSET));

    // A face installed since the last load is found by the next one.
    installed = true;
    Load();
    // The Arial of the first load was for display and was not stored, so the wanted face is still
    // known here.
    EXPECT_STREQ(Record(L"Later").face, "Installed Later");
    EXPECT_STREQ(Record(L"Raster").face, "Arial");

    // A Japanese page looks for faces in its own character set and the ANSI one. Windows offers its
    // Japanese texts only with a face that can show them.
    const auto japaneseFonts =
        FAKE(EnumFontFamiliesExW, [](HDC, LOGFONTW* wanted, FONTENUMPROCW found, LPARAM data, DWORD) {
            return wanted->lfCharSet == SHIFTJIS_CHARSET ? found(wanted, nullptr, 0, data) : 1;
        });
    UseLanguage(0x0411);
    asked.clear();
    CSecurityPkgLinkFromToReg japanese{driver.Settings(), &block, driver};
    ASSERT_TRUE(japanese.LoadWatermarks());
    // The Greek face answers neither of the two character sets asked for, so it counts as missing.
    // On the English page the search with DEFAULT_CHARSET had found it.
    EXPECT_STREQ(japanese.FindWatermark(L"Greek")->face, "MS PGothic");
    EXPECT_STREQ(japanese.FindWatermark(L"Last")->face, "Face 2999");
    EXPECT_THAT(asked, ElementsAre(SHIFTJIS_CHARSET, ANSI_CHARSET));
}

// One job or one machine may show an entry otherwise; every other one gets it as it was stored.
TEST_F(ListStore, RepairsAreShownButEachEntryIsStoredAsItWasOrAsTheUserChangedIt) {
    const Watermarks stored = BuiltInAnd(
        {Custom(L"Cyan", kCyan, "No such face"), Custom(L"Magenta", kMagenta), Custom(L"Yellow", kYellow)});
    Keep(driver.shared, stored);
    Keep(driver.user, {Custom(L"Mine", kCyan)});
    // With the lock on, colours are shown as black, so the entries below differ from their stored
    // form in colour, in face or in both.
    driver.UI().ColorLock().Set(true);
    Load();
    ASSERT_EQ(Record(L"Cyan").color.value, kBlack.value);
    ASSERT_STREQ(Record(L"Cyan").face, "Arial");
    ASSERT_EQ(Record(L"Mine").color.value, kBlack.value);

    store.SaveWatermarks();
    // The comparison covers whole records, so the black colour, the Arial face and the refreshed
    // colour name must all stay out of storage.
    EXPECT_EQ(driver.shared.Get(kData), Packed(stored));
    EXPECT_EQ(driver.user.Get(kData), Packed({Custom(L"Mine", kCyan)}));

    // What the user changes is theirs, whichever job shows it; the rest of the entry stays as stored.
    store.FindByName(L"Cyan")->Set(FieldId::Line1Text, L"Edited");
    store.FindByName(L"Magenta")->Set(FieldId::Face, "Courier New");
    driver.UI().ColorLock().Set(false);
    // After the lock changes, these two calls work out the shown colours again without a load,
    // which would discard the edits. Cyan comes back because the store still knows the stored
    // colour.
    store.RefreshColorNames();
    store.ResetColorsForMono();
    EXPECT_EQ(Record(L"Cyan").color.value, kCyan.value);
    // Set while colours are allowed, then shown as black under the lock. The save further down
    // must write the magenta chosen here.
    store.FindByName(L"Yellow")->Set(MakeRecordColor(kMagenta, L"Magenta"));
    driver.UI().ColorLock().Set(true);
    store.RefreshColorNames();
    store.ResetColorsForMono();
    EXPECT_EQ(Record(L"Yellow").color.value, kBlack.value);

    store.SaveWatermarks();
    const Watermarks saved = ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records;
    ASSERT_EQ(saved.size(), stored.size());
    // The expected record is the stored one with a single text changed, so it still has cyan, "No
    // such face" and the stale colour name.
    SecurityWatermarkRecord cyan = stored[6];
    SetFieldText(cyan.lineTexts[0], L"Edited");
    EXPECT_EQ(Raw(saved[6]), Raw(cyan));
    EXPECT_STREQ(saved[7].face, "Courier New");
    EXPECT_EQ(Raw(saved[7].color), Raw(stored[7].color));
    EXPECT_EQ(saved[8].color.value, kMagenta.value);
    EXPECT_EQ(saved[8].color.nameId, kMagenta.nameId);
}

TEST_F(ListStore, ColoursThatCannotBePrintedBecomeBlack) {
    SecurityWatermarkRecord nameOnly = Custom(L"Name only");
    // The colour carries a name but no name id, and the load has to fill in the id.
    nameOnly.color = MakeRecordColor({kMagenta.value, 0}, L"Magenta");
    Keep(driver.shared, BuiltInAnd({Custom(L"Cyan", kCyan), Custom(L"Yellow", kYellow), nameOnly}));
    // Loads afresh at each call, so every change of settings below takes effect before the names
    // are read.
    const auto colors = [&] {
        Names names;
        for (const std::wstring& name : Load()) names.emplace_back(Record(name).color.name);
        return names;
    };
    EXPECT_THAT(colors(), ElementsAre(L"Cyan", L"Yellow", L"Magenta"));
    EXPECT_EQ(Record(L"Name only").color.nameId, kMagenta.nameId);

    driver.UI().ColorLock().Set(true);
    EXPECT_THAT(colors(), ElementsAre(L"Black", L"Black", L"Black"));
    EXPECT_EQ(Record(L"Cyan").color.value, kBlack.value);
    // This setting overrides the lock, which is still on.
    driver.Settings().LiftsColorLock().Set(true);
    EXPECT_THAT(colors(), ElementsAre(L"Cyan", L"Yellow", L"Magenta"));
    // Lifting the lock does not help here: a monochrome job turns the colours black by itself.
    driver.Settings().Color().Set(ColorMode::Monochrome);
    EXPECT_THAT(colors(), ElementsAre(L"Black", L"Black", L"Black"));

    // The job is still monochrome, which turned yellow black a moment ago. On a device that prints
    // no colour, yellow is kept and the other two become black.
    driver.Device().PrintsColor().Set(false);
    EXPECT_THAT(colors(), ElementsAre(L"Black", L"Yellow", L"Black"));
}

}  // namespace
