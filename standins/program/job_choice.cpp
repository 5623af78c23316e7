/*
 * Applies the options of one print job on top of the settings that the driver has loaded. The
 * constructor takes the options, and Apply checks them against the mark that the job will have,
 * then writes them into the driver's block. Where an option alters an entry, a changed copy of the
 * whole list is lent to the module through the shared values. The destructor withdraws those
 * values, so the object has to live until the job is printed.
 */
#include "program/job_choice.h"

#include "base/code_page.h"
#include "driver/print_loop.h"
#include "formats/page_range.h"
#include "formats/text.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "module/list_store.h"
#include "module/stored_lists.h"

namespace standin {
namespace {

// In the order of kMarkColors, Alignment and TrackingMode.
constexpr std::wstring_view kColors[] = {L"black", L"yellow", L"cyan", L"magenta"};
// TakeWord gives a position in this list, which is cast to Alignment: "right" gives 2. The order
// must therefore match the enumeration, and the same holds for kModes and TrackingMode.
constexpr std::wstring_view kAlignments[] = {L"left", L"center", L"right"};
constexpr std::wstring_view kModes[] = {L"fast", L"upper-right", L"presentation", L"verify"};

enum class ShownOrder { AsStored, NewestFirst };

// The entry of that name, which becomes the block's, or else the one that the block has already.
// A name that is not there is refused with the names in the order in which the page shows them.
size_t ChooseEntry(const CSecurityPkgLinkFromToReg& list, const std::optional<std::wstring>& name,
                   size_t builtInCount, ShownOrder order, SecurityPkgPluginData& block, uint32_t& index) {
    // Without a name, the index is enough for a built-in entry. Beyond those, the name in the
    // block decides, so an entry that now stands elsewhere in the list is still found.
    if (!name && index < builtInCount && index < list.Count()) return index;
    const std::wstring wanted = name.value_or(std::wstring(FieldText(block.entryName)));
    for (size_t i = 0; i < list.Count(); ++i) {
        const std::wstring_view entry = list.GetAt(i)->Name();
        if (EqualsIgnoringCase(entry, wanted)) {
            // Keeps the list's own spelling, as the comparison ignores case: "copy" finds Copy and
            // stores Copy.
            SetFieldText(block.entryName, entry);
            return index = i;
        }
    }
    // The block and its index stay as they are; only the caller is sent to the first entry.
    if (!name) return 0;  // As the module does when a stored choice has lost its entry.
    std::wstring names;
    for (size_t shown = 0; shown < list.Count(); ++shown) {
        // With five entries, NewestFirst reads positions 4, 3, 2, 1, 0.
        const size_t i = order == ShownOrder::NewestFirst ? list.Count() - 1 - shown : shown;
        names.append(L"\n  ").append(list.GetAt(i)->Name());
    }
    throw std::runtime_error(Narrow(L"there is no entry \"" + wanted + L"\"; there are:" + names, CP_UTF8));
}

// The module reads a job's own list from the "Temp" values, before the stored one.
template <class Record>
void LendList(ValueStore& shared, const CSecurityPkgLinkFromToReg& list,
              const Record& (CSPKGSettings::*recordOf)() const) {
    std::vector<Record> records;
    records.reserve(list.Count());
    // Every entry goes along in list order, not just the changed one, so the index in the block
    // still points at the chosen entry.
    for (size_t i = 0; i < list.Count(); ++i) records.push_back((list.GetAt(i)->*recordOf)());
    constexpr ListNames kNames = StoredList<Record>::kTemporaryNames;
    // The count is in records, while the size of the data is in bytes: three records give a count
    // of 3 and 3 * sizeof(Record) bytes.
    shared.SetDword(kNames.count, records.size());
    shared.Set(kNames.data, REG_BINARY, records.data(), records.size() * sizeof(Record));
}

// The driver lays out only the grids that it offers.
std::optional<int> TakePagesPerSheet(Arguments& arguments) {
    const std::optional<std::wstring> text = arguments.TakeText(L"--pages-per-sheet");
    if (!text) return std::nullopt;
    std::string offered;
    for (const int pages : kPagesPerSheet) {
        if (*text == std::to_wstring(pages)) return pages;
        // Builds the list for the message as it goes: nothing before the first number, " or "
        // before the last and a comma before the others, so 1, 2 and 4 would read "1, 2 or 4".
        offered += (pages == kPagesPerSheet[0]              ? ""
                    : pages == std::end(kPagesPerSheet)[-1] ? " or "
                                                            : ", ") +
                   std::to_string(pages);
    }
    throw UsageError("--pages-per-sheet needs one of the driver's choices: " + offered);
}

}  // namespace

// Takes its options from the arguments even where they turn out not to suit the mark, because the
// caller's Finish would otherwise call them unknown. Whether they fit is decided in Apply, once
// the mark is known.
JobChoice::JobChoice(Driver& driver, Arguments& arguments)
    : m_driver(driver),
      m_watermark(arguments.TakeText(L"--watermark")),
      m_tracking(arguments.TakeText(L"--tracking")),
      m_selection(arguments.TakeText(L"--onto")),
      m_pagesPerSheet(TakePagesPerSheet(arguments)),
      m_color(arguments.TakeWord(L"--color", kColors)),
      m_pattern(arguments.TakeNumber(L"--pattern", 0, static_cast<int>(Pattern::Custom))),
      m_overprint(arguments.TakeSwitch(L"--overprint")),
      m_footer(arguments.TakeWord(L"--footer", kAlignments)),
      m_mode(arguments.TakeWord(L"--mode", kModes)) {
    if (m_watermark && m_tracking) throw UsageError("a job has a watermark or a tracking mark, not both");
}

// Withdraws both lists, whichever was lent, so that the next job reads the stored ones again. This
// also happens when printing or Apply throws.
JobChoice::~JobChoice() {
    for (const ListNames& names : {StoredList<SecurityWatermarkRecord>::kTemporaryNames,
                                   StoredList<IDTrackingRecord>::kTemporaryNames}) {
        m_driver.shared.Delete(names.count);
        m_driver.shared.Delete(names.data);
    }
}

bool JobChoice::Apply() {
    // Work is done on a copy, so the driver's block stays as it was if a step below refuses an
    // option. A driver without a block starts from the defaults.
    SecurityPkgPluginData block = m_driver.Block() ? *m_driver.Block() : SecurityPkgPluginData();
    if (m_watermark || m_tracking) {
        // Naming an entry also switches the mark on, even if the stored settings have it off.
        block.on = true;
        block.option = m_watermark ? MarkKind::Watermark : MarkKind::IDTracking;
    }
    // The block can name a kind of mark while being switched off, and that counts as no mark. With
    // a stored watermark that is on, --pattern works without --watermark.
    const MarkKind mark = block.on ? block.option : MarkKind::None;
    if (mark != MarkKind::Watermark && (m_pattern || m_overprint || m_footer)) {
        throw UsageError("--pattern, --overprint and --footer need a watermark");
    }
    if (mark != MarkKind::IDTracking && m_mode) throw UsageError("--mode needs a tracking mark");
    // A watermark has black, cyan and one other ink, magenta, for every other colour.
    if (mark == MarkKind::Watermark && m_color &&
        PrintedInk(kMarkColors[*m_color].value).value != kMarkColors[*m_color].value) {
        throw UsageError(
            "--color yellow is for a tracking mark: a watermark prints in black, cyan or magenta");
    }

    // These calls change only the copy and the lent list. If SelectPages then throws, the
    // destructor takes the list back.
    if (mark == MarkKind::Watermark) ChooseWatermark(block);
    if (mark == MarkKind::IDTracking) ChooseTracking(block);
    if (m_selection) SelectPages(block);
    if (m_pagesPerSheet) m_driver.Settings().PagesPerSheet().Set(*m_pagesPerSheet);
    m_driver.SetBlock(block);
    return mark != MarkKind::None;
}

void JobChoice::SelectPages(SecurityPkgPluginData& block) const {
    const std::string text = Narrow(m_selection.value_or(L""), CP_UTF8);
    block.pageSelection = text == "all"             ? PageSelection::All
                          : text == "first"         ? PageSelection::FirstOnly
                          : text == "all-but-first" ? PageSelection::AllButFirst
                                                    : PageSelection::Specified;
    // The other choices need no page list, and the one in the block is left untouched.
    if (block.pageSelection != PageSelection::Specified) return;
    if (text.size() > kMaxPageListLength || !IsPageListValid(text)) {
        throw UsageError("--onto needs all, first, all-but-first or pages such as 1,3-5");
    }
    SetFieldText(block.pageRange, text);
}

// Picks the entry and, if the options alter it, lends a list with the altered record.
// ChooseTracking follows the same steps for tracking marks.
void JobChoice::ChooseWatermark(SecurityPkgPluginData& block) {
    CSecurityPkgLinkFromToReg list(m_driver.Settings(), nullptr, m_driver);
    list.LoadWatermarks();
    const size_t chosen = ChooseEntry(list, m_watermark, kBuiltInWatermarks, ShownOrder::NewestFirst, block,
                                      block.watermarkIndex);
    // An unaltered entry needs no lent list: the name and index in the block are enough to find
    // it.
    if (!m_color && !m_pattern && !m_overprint && !m_footer) return;

    SecPkgListNode& entry = *list.GetAt(chosen);
    SecurityWatermarkRecord record = entry.Watermark();
    // Only the fields with an option are replaced; the others keep what the entry has. kColors and
    // kMarkColors share the position, so "cyan" takes number 2 from both.
    if (m_color) record.color = MakeRecordColor(kMarkColors[*m_color], kColors[*m_color]);
    if (m_pattern) record.pattern = static_cast<Pattern>(*m_pattern);
    if (m_overprint) record.overprint = true;
    if (m_footer) {
        record.footer = true;
        record.footerAlignment = static_cast<Alignment>(*m_footer);
    }
    // The record is a copy, so it must go back into the entry before LendList collects the records
    // from the list.
    entry.Keep(record);
    LendList<SecurityWatermarkRecord>(m_driver.shared, list, &CSPKGSettings::Watermark);
    // Tells the module that this job brings its own list.
    block.temporaryLists = true;
}

void JobChoice::ChooseTracking(SecurityPkgPluginData& block) {
    CSecurityPkgLinkFromToReg list(m_driver.Settings(), nullptr, m_driver);
    list.LoadIDRecords();
    const size_t chosen =
        ChooseEntry(list, m_tracking, kBuiltInIDRecords, ShownOrder::AsStored, block, block.idTrackingIndex);
    if (!m_color && !m_mode) return;

    SecPkgListNode& entry = *list.GetAt(chosen);
    IDTrackingRecord record = entry.IDRecord();
    if (m_color) record.color = MakeRecordColor(kMarkColors[*m_color], kColors[*m_color]);
    if (m_mode) record.mode = static_cast<TrackingMode>(*m_mode);
    // As for watermarks, the list must hold the altered record before it is lent.
    entry.Keep(record);
    LendList<IDTrackingRecord>(m_driver.shared, list, &CSPKGSettings::IDRecord);
    block.temporaryLists = true;
}

}  // namespace standin
