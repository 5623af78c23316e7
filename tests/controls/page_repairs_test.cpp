/*
 * Checks that entries which this machine or job shows otherwise than stored keep their stored
 * bytes until the user edits them, and that the page and its preview show what a job prints. Each
 * case sets up the printer, stores an entry named "Mine" and drives the page over it. One test
 * compares the stored bytes after opening, switching tabs, printing and one edit. Another rebuilds
 * a record from the controls, prints both entries and compares what reached the pattern library.
 * The printer and the kind of store must be set before the entry is stored and the page opened.
 */
#include "base/code_page.h"
#include "controls/page_test.h"
#include "driver/print_loop.h"
#include "host/driver_files.h"
#include "module/colors.h"
#include "module/stored_lists.h"
#include "support/bytes.h"
#include "support/request_spy.h"
#include "ui/controls.h"

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAreArray;

// An entry that this machine or this job shows otherwise than it is stored.
struct RepairCase {
    const char* what;
    std::function<void(SecurityWatermarkRecord&)> stored;
    std::function<void(standin::Driver&)> printer = [](standin::Driver&) {};
    // Chooses the user's own store instead of the shared one, through driver.perUser.
    bool userEntry = false;
    // What a job prints of the entry that no item of the page's lists can show, named as in Printed.
    std::vector<std::string> unshown = {};
};

// What the pattern library is asked to print, by name.
std::vector<std::pair<std::string, std::string>> Printed(const SecurityPackageRecord& request) {
    const PatternForm& form = request.pattern;
    std::ostringstream lines;
    // The bar after each line keeps its position visible: "A", "" and "B" give "A||B|", while "A",
    // "B" and "" give "A|B||".
    for (const auto& line : form.lines) lines << Narrow(FieldText(line), CP_UTF8) << '|';
    const auto number = [](auto value) { return std::to_string(static_cast<int64_t>(value)); };
    // The order and number of the pairs are fixed, because the test matches two results by index.
    // The names are also the ones that `unshown` refers to, so a name changed here has to change
    // there too.
    return {{"mode", number(request.mode)},
            {"ink", number(request.ink)},
            {"over the content", number(request.maskOutput)},
            {"pattern", number(form.patternCode)},
            {"lines", lines.str()},
            {"face", std::string(FieldText(form.face))},
            {"size", number(form.textSize)},
            {"angle", number(form.angle)},
            {"style", number(form.style)},
            {"outline off", number(form.outlineOff)},
            {"shading", number(form.shading)},
            {"contrast", number(form.contrast)}};
}

MarkColor ColorNamed(const std::wstring& name) {
    const std::pair<const wchar_t*, MarkColor> names[] = {
        {L"Black", kBlack}, {L"Cyan", kCyan}, {L"Magenta", kMagenta}};
    // The projected pointers are compared with a std::wstring, so by their text and not by
    // address.
    const auto* const named = std::ranges::find(names, name, [](const auto& pair) { return pair.first; });
    EXPECT_NE(named, std::end(names)) << "The page shows the colour " << name;
    return named == std::end(names) ? kBlack : named->second;
}

void PrintTo(const RepairCase& repair, std::ostream* out) { *out << repair.what; }

class PageRepairs : public PageTest, public testing::WithParamInterface<RepairCase> {
protected:
    // The entry's bytes as the driver's stores hold them.
    SecurityWatermarkRecord StoredBytes() {
        // Both stores are searched, since a case may write to either. Shared entries come first,
        // so one named "Mine" there would hide a user's entry of that name.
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

    // The entry as stored, with what the page's controls show in place of its own values.
    SecurityWatermarkRecord AsShown(SecurityWatermarkRecord record) const {
        // Copies the value behind the selected item into the field. With nothing selected,
        // CB_GETCURSEL gives -1 and the field keeps what was stored.
        const auto shownValue = [&](int id, auto& field) {
            const int item = static_cast<int>(SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0));
            if (item >= 0)
                field = static_cast<std::remove_reference_t<decltype(field)>>(
                    SendDlgItemMessageW(page, id, CB_GETITEMDATA, item, 0));
        };
        shownValue(IDC_PAGE_PATTERN, record.pattern);
        shownValue(IDC_PAGE_FONT_SIZE, record.size);
        shownValue(IDC_PAGE_DENSITY, record.shading);
        shownValue(IDC_PAGE_CONTRAST, record.contrast);
        const int lines[][2] = {{IDC_PAGE_LINE_KIND_1, IDC_PAGE_LINE_TEXT_1},
                                {IDC_PAGE_LINE_KIND_2, IDC_PAGE_LINE_TEXT_2},
                                {IDC_PAGE_LINE_KIND_3, IDC_PAGE_LINE_TEXT_3}};
        for (size_t line = 0; line < std::size(lines); ++line) {
            // A line that shows no kind prints its text, as one of kind "[None]" does.
            record.lineKinds[line] = InfoItemKind::None;
            shownValue(lines[line][0], record.lineKinds[line]);
            SetFieldText(record.lineTexts[line], TextOf(page, lines[line][1]));
        }
        const std::wstring color = TextOf(page, IDC_PAGE_COLOR);
        // The colour is rebuilt from its shown name, and the name is stored with it.
        record.color = MakeRecordColor(ColorNamed(color), color);
        SetFieldText(record.face, Narrow(TextOf(page, IDC_PAGE_FONT), GetACP()));
        // Both fields get the state of the box, so the new entry has the same overprint whether or
        // not the guard is on.
        record.overprint = record.chosenOverprint = IsChecked(page, IDC_PAGE_OVERPRINT);
        return record;
    }

    // What a job asks the pattern library to print, with the page's choice applied.
    SecurityPackageRecord PrintChoice() {
        // Accepting the sheet comes first, as it applies the page's choice to the job. The spy has
        // to exist before printing starts, or it would miss the request.
        EXPECT_TRUE(sheet->Ok());
        const RequestSpy spy(plugin.Module());
        standin::Job job(driver);
        const standin::Sheet printed = standin::PrintJob(plugin, job, 1).sheets.at(0);
        // Marks may go under or over the content, so either stream will do. With both empty, the
        // last request would say nothing about this job.
        EXPECT_FALSE(printed.under.writes.empty() && printed.over.writes.empty()) << "Nothing is printed";
        return spy.LastRequest();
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

    // The entry is now the stored choice, so the page opens on it without a pick. Leaving and
    // re-entering the page stands for a switch of tabs.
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
    // The answer is prepared before Ok, because the question comes up inside that call.
    messages.Expect(kSaveQuestion, IDYES);
    EXPECT_TRUE(sheet->Ok());
    SecurityWatermarkRecord edited = before;
    // Only the typed text may differ: a stored shading of 7, for example, stays 7 through the
    // save.
    SetFieldText(edited.lineTexts[0], L"Edited");
    ExpectStored(edited);
}

// The page and its preview show what a job prints: an entry stored with what they show prints the same.
// Where the page cannot show what prints, its lists lack an item for it.
TEST_P(PageRepairs, PageShowsWhatAJobPrints) {
    const RepairCase& repair = GetParam();
    repair.printer(driver);
    driver.perUser = repair.userEntry;
    Store(L"Mine", repair.stored);
    Open(L"Mine");
    // The controls and the preview are read before PrintChoice, which accepts the sheet and with
    // that ends this page.
    SecurityWatermarkRecord shown = AsShown(Stored(L"Mine"));
    const auto preview = Preview();
    const auto printed = Printed(PrintChoice());

    SetFieldText(shown.name, L"Shown");
    // The whole record is replaced, its name included, so the name has to be set beforehand.
    Store(L"Shown", [&](SecurityWatermarkRecord& record) { record = shown; });
    Open(L"Shown");
    EXPECT_EQ(Preview(), preview) << "The preview differs from what the controls show";
    const auto printedAsShown = Printed(PrintChoice());
    for (size_t field = 0; field < printed.size(); ++field) {
        const auto& [name, value] = printed[field];
        // Fields that the page has no way to show are left out, such as the size 40, which prints
        // although no item stands for it.
        if (std::ranges::count(repair.unshown, name)) continue;
        EXPECT_EQ(printedAsShown[field].second, value) << "The page shows another " << name;
    }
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
    // The overprint was already in force through the device, so a save that looked only for
    // visible changes would leave the 0 here.
    EXPECT_EQ(stored.overprint, 1);
}

// The members are given by position, so a case that sets `userEntry` or `unshown` needs a printer
// function before them, even an empty one.
const RepairCase kRepairs[] = {
    {"the custom tile without its file", [](auto& record) { record.pattern = Pattern::Custom; }},
    {"the custom tile without overprint",
     [](auto& record) {
         record.pattern = Pattern::Custom;
         record.overprint = record.chosenOverprint = 0;
     },
     [](standin::Driver& printer) {
         // The file is written in binary mode, since text mode would expand each 0x0A byte. The
         // stream is a temporary and closes at the end of the statement, so the tile is complete
         // before the page opens.
         const Bytes tile = BmpFile(Noise({8, 8}));
         std::ofstream(std::filesystem::path(printer.directory + kCustomTileFile), std::ios::binary)
             .write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
     }},
    {"a solid fill where the driver offers none", [](auto& record) { record.pattern = Pattern::Solid; }},
    {"a face that this machine lacks, which only the library can substitute",
     [](auto& record) { SetFieldText(record.face, "Elsewhere Sans"); },
     [](standin::Driver&) {},
     true,
     {"face"}},
    {"a colour that a job in black and white cannot print",
     [](auto& record) { record.color = MakeRecordColor(kCyan, L"Cyan"); },
     [](standin::Driver& printer) { printer.Settings().Color().Set(ColorMode::Monochrome); }},
    {"a colour that the page does not offer",
     [](auto& record) { record.color = MakeRecordColor(kYellow, L"Yellow"); }},
    {"a colour that the page does not offer, nor the ink that prints it",
     [](auto& record) { record.color = MakeRecordColor(kYellow, L"Yellow"); },
     [](standin::Driver& printer) { printer.Device().PrintsColor().Set(false); },
     false,
     {"ink"}},
    {"a size that the page does not offer",
     [](auto& record) { record.size = 40; },
     [](standin::Driver&) {},
     false,
     {"size"}},
    {"a shading and a contrast that the page does not offer",
     [](auto& record) {
         record.shading = static_cast<Shading>(7);
         record.contrast = 12;
     },
     [](standin::Driver&) {},
     false,
     {"shading", "contrast"}},
    {"a pattern that this version does not know, which prints as the solid fill that this printer offers",
     [](auto& record) { record.pattern = static_cast<Pattern>(30); },
     [](standin::Driver& printer) { printer.shared.SetDword("Qz_SWMSolid", 1); }},
    {"a pattern that this version does not know, which prints as a solid fill that this printer withholds",
     [](auto& record) { record.pattern = static_cast<Pattern>(30); },
     [](standin::Driver&) {},
     false,
     {"pattern"}},
    {"the guard pattern without its overprint and outline",
     [](auto& record) {
         record.pattern = Pattern::Guard;
         record.overprint = record.outline = 0;
     }},
    {"no overprint on a device that forces it", [](auto& record) { record.overprint = 0; },
     [](standin::Driver& printer) { printer.Device().ForcesOverprint().Set(true); }},
    {"a line kind that the page does not offer",
     [](auto& record) { record.lineKinds[1] = static_cast<InfoItemKind>(11); }},
    {"a line kind that this version does not know, with a text",
     [](auto& record) {
         // Unlike in the case before, the line has a text. Where the page shows no kind, AsShown
         // uses None and takes the text from the edit, so a printed "Hidden" has to be visible
         // there.
         record.lineKinds[1] = static_cast<InfoItemKind>(11);
         SetFieldText(record.lineTexts[1], L"Hidden");
     }},
};

INSTANTIATE_TEST_SUITE_P(Repairs, PageRepairs, testing::ValuesIn(kRepairs));

}  // namespace
