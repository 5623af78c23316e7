#include "controls/page_test.h"
#include "driver/print_loop.h"
#include "module/colors.h"
#include "module/stored_lists.h"

namespace {

using testing::ElementsAreArray;

// An entry that this machine or this job shows otherwise than it is stored.
struct RepairCase {
    const char* what;
    std::function<void(SecurityWatermarkRecord&)> stored;
    std::function<void(standin::Driver&)> printer = [](standin::Driver&) {};
    bool userEntry = false;
};

void PrintTo(const RepairCase& repair, std::ostream* out) { *out << repair.what; }

class PageRepairs : public PageTest, public testing::WithParamInterface<RepairCase> {
protected:
    // The entry's bytes as the driver's stores hold them.
    SecurityWatermarkRecord StoredBytes() {
        auto records = ReadSharedRecords<SecurityWatermarkRecord>(driver, false).records;
        std::ranges::copy(ReadUserRecords<SecurityWatermarkRecord>(driver).records,
                          std::back_inserter(records));
        const auto mine = std::ranges::find(records, std::wstring_view(L"Mine"),
                                            [](const auto& record) { return FieldText(record.name); });
        EXPECT_NE(mine, records.end());
        return mine == records.end() ? SecurityWatermarkRecord{} : *mine;
    }
    void ExpectStored(const SecurityWatermarkRecord& expected) {
        const SecurityWatermarkRecord stored = StoredBytes();
        EXPECT_THAT(BytesOf(stored), ElementsAreArray(BytesOf(expected)));
    }
};

// Open the page, choose the entry, press OK, switch tabs, print: what is stored stays as it was, and
// an edit changes only what it edits.
TEST_P(PageRepairs, StoredEntryKeepsEveryFieldThatTheUserDidNotChange) {
    const RepairCase& repair = GetParam();
    repair.printer(driver);
    driver.perUser = repair.userEntry;
    Store(L"Mine", repair.stored);
    const SecurityWatermarkRecord before = StoredBytes();

    Open(L"Copy");
    Pick(L"Mine");
    EXPECT_TRUE(sheet->Ok());
    ExpectStored(before);

    Open();
    ASSERT_EQ(Picked(), L"Mine");
    EXPECT_TRUE(sheet->Page().OnKillActive(0));
    sheet->Page().OnSetActive(0);
    EXPECT_TRUE(sheet->Ok());
    standin::Job job(driver);
    standin::PrintJob(plugin, job, 1);
    ExpectStored(before);

    Open();
    Type(page, IDC_PAGE_LINE_TEXT_1, L"Edited");
    messages.Expect(kSaveQuestion, IDYES);
    EXPECT_TRUE(sheet->Ok());
    SecurityWatermarkRecord edited = before;
    SetFieldText(edited.lineTexts[0], L"Edited");
    ExpectStored(edited);
}

// The guard box sets overprint, which the device already forced on: that is still the user's setting, and
// another printer prints the guard pattern over the page too.
TEST_F(PageRepairs, TheGuardBoxStoresTheOverprintThatItSetsWhereTheDeviceForcedItAlready) {
    driver.Device().ForcesOverprint().Set(true);
    Store(L"Mine", [](auto& record) { record.overprint = record.chosenOverprint = 0; });
    Open(L"Copy");
    Pick(L"Mine");
    Click(page, IDC_PAGE_GUARD);
    messages.Expect(kSaveQuestion, IDYES);
    EXPECT_TRUE(sheet->Ok());
    const SecurityWatermarkRecord stored = StoredBytes();
    EXPECT_EQ(stored.pattern, Pattern::Guard);
    EXPECT_EQ(stored.overprint, 1);
}

const RepairCase kRepairs[] = {
    {"the custom tile without its file", [](auto& record) { record.pattern = Pattern::Custom; }},
    {"a solid fill where the driver offers none", [](auto& record) { record.pattern = Pattern::Solid; }},
    {"a face that this machine lacks", [](auto& record) { SetFieldText(record.face, "Elsewhere Sans"); },
     [](standin::Driver&) {}, true},
    {"a colour that a job in black and white cannot print",
     [](auto& record) { record.color = MakeRecordColor(kCyan, L"Cyan"); },
     [](standin::Driver& printer) { printer.Settings().Color().Set(ColorMode::Monochrome); }},
    {"a colour that the page does not offer",
     [](auto& record) { record.color = MakeRecordColor(kYellow, L"Yellow"); }},
    {"a size that the page does not offer", [](auto& record) { record.size = 40; }},
    {"a shading and a contrast that the page does not offer",
     [](auto& record) {
         record.shading = static_cast<Shading>(7);
         record.contrast = 12;
     }},
    {"the guard pattern without its overprint and outline",
     [](auto& record) {
         record.pattern = Pattern::Guard;
         record.overprint = record.outline = 0;
     }},
    {"no overprint on a device that forces it", [](auto& record) { record.overprint = 0; },
     [](standin::Driver& printer) { printer.Device().ForcesOverprint().Set(true); }},
    {"a line kind that the page does not offer",
     [](auto& record) { record.lineKinds[1] = static_cast<InfoItemKind>(11); }},
};

INSTANTIATE_TEST_SUITE_P(Repairs, PageRepairs, testing::ValuesIn(kRepairs));

}  // namespace
