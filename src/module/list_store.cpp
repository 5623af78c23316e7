/*
 * Loads the shared and the user's entries into one list of nodes, adapts what they show to this
 * machine and job, and writes them back. A load reads both lists, completes the built-in entries,
 * fills the nodes and only then repairs watermark fonts and colours. Saving takes the stored form
 * of each node, so repairs do not reach the stored lists. Lists that could not be read or put in
 * whole are noted in m_unreadable, which goes along with every save. Nodes can be added only after
 * a load has filled the list.
 */
#include "module/list_store.h"

#include <set>

#include "base/debug.h"
#include "base/files.h"
#include "base/fonts.h"
#include "base/handles.h"
#include "module/colors.h"
#include "module/default_records.h"
#include "module/stored_lists.h"

namespace {

using Watermarks = std::vector<SecurityWatermarkRecord>;

template <class Record>
constexpr MarkKind KindOf =
    std::is_same_v<Record, IDTrackingRecord> ? MarkKind::IDTracking : MarkKind::Watermark;

// Takes the stored form and not the shown one, which may hold a replaced face or colour.
template <class Record>
Record StoredRecord(const SecPkgListNode& node) {
    if constexpr (std::is_same_v<Record, IDTrackingRecord>) {
        return node.StoredIDRecord();
    } else {
        return node.StoredWatermark();
    }
}

// Built-in entries are known by their places, so no other entry may move up into a list that was cut short.
template <class Record>
void CompleteBuiltIn(std::vector<Record>& shared, const auto& builtIn) {
    // Adds only the tail: a list cut to 4 of 6 entries gets the built-in entries 4 and 5, and the
    // first four stay as stored.
    for (size_t i = shared.size(); i < builtIn.size(); ++i) shared.push_back(builtIn[i]);
}

bool ShowsImage(const SecurityWatermarkRecord& record, const ListedImage& image) {
    const std::wstring_view file = FileNameOf(FieldText(record.imagePath));
    // Compares without the last extension, because the listed name has lost it. A file name
    // without a dot is compared whole, since rfind then gives npos.
    return file.substr(0, file.rfind(L'.')) == image.name;
}

// Drops the records of editor images that are no longer listed, and takes those that have a record
// out of `missing`. The first `spared` records are not looked at.
void MatchImageRecords(Watermarks& records, size_t spared, const std::vector<ListedImage>& listed,
                       std::vector<ListedImage>& missing) {
    // `spared` must not exceed the number of records. For the shared list CompleteBuiltIn has made
    // sure of that.
    const auto examined = records.begin() + static_cast<ptrdiff_t>(spared);
    std::erase_if(missing, [&](const ListedImage& image) {
        return std::any_of(examined, records.end(),
                           [&](const auto& record) { return ShowsImage(record, image); });
    });
    const auto isUnlisted = [&](const SecurityWatermarkRecord& record) {
        // An image entry that is not marked as predefined stays, whatever the editor lists.
        return record.type == WatermarkType::Image && record.predefined &&
               std::ranges::none_of(listed,
                                    [&](const ListedImage& image) { return ShowsImage(record, image); });
    };
    records.erase(std::remove_if(examined, records.end(), isUnlisted), records.end());
}

// Behind the built-in entries.
void AddImageWatermarks(Watermarks& shared, const std::vector<ListedImage>& images, CApiDriverObject& driver,
                        CResourceHandler* strings) {
    // The list must already hold all the built-in entries, or this iterator would lie beyond its
    // end.
    auto place = shared.begin() + kBuiltInWatermarks;
    for (const ListedImage& image : images) {
        // An insertion can move the whole vector, so the place is taken anew from its result.
        // Stepping behind it keeps the editor's order: two images land at 6 and 7, and the entry
        // that was at 6 moves to 8.
        place = shared.insert(place, MakeImageWatermark(driver, strings, image)) + 1;
    }
}

// Brings stored records into line with the editor's list. True when that is worth saving: an empty list
// may only mean that the editor has not written one.
bool ReconcileImages(Watermarks& shared, Watermarks& user, CApiDriverObject& driver,
                     CResourceHandler* strings) {
    const std::vector<ListedImage> listed = ReadImageList(driver);
    std::vector<ListedImage> missing = listed;
    const size_t storedCount = shared.size();
    // The user's list goes first but shares `missing` with the next call: an image that has an
    // entry in either list is not added again.
    MatchImageRecords(user, 0, listed, missing);
    MatchImageRecords(shared, kBuiltInWatermarks, listed, missing);
    // Compared before the missing images go in. One entry dropped and one added would leave the
    // size unchanged and hide the change.
    const bool changed = shared.size() != storedCount || !missing.empty();
    AddImageWatermarks(shared, missing, driver, strings);
    return changed && !listed.empty();
}

// A face counts when the screen offers it in the language's character set or in the ANSI one.
std::set<std::string, std::less<>> InstalledFaces(BYTE charset) {
    const WindowDC screen;
    // The transparent comparison lets RepairFonts look up a string_view without making a string.
    std::set<std::string, std::less<>> faces;
    for (const BYTE asked : {charset, BYTE{ANSI_CHARSET}}) {
        for (const LOGFONTA& font : TrueTypeFonts(screen.Get(), asked)) {
            faces.emplace(FieldText(font.lfFaceName));
        }
    }
    return faces;
}

}  // namespace

CSecurityPkgLinkFromToReg::CSecurityPkgLinkFromToReg(PrivateDevMode job, const SecurityPkgPluginData* block,
                                                     CApiDriverObject& driver)
    : m_job(job), m_block(block), m_driver(driver), m_strings(CResourceHandler::For(driver)) {}

// Memory can run out anywhere in a load: before a list is read, while it is read, or while its entries are
// put in. Until they are all in, what the store holds of it is not all of it.
template <class Steps>
bool CSecurityPkgLinkFromToReg::LoadWhole(Steps steps) {
    // Both lists count as unfinished until Fill clears their flags, one after the other. An
    // exception in between marks just the lists whose flags are still set; one during the repairs
    // after Fill marks neither, though the load still returns false.
    UnreadableLists unfinished{.shared = true, .user = true};
    try {
        steps(unfinished);
        return true;
    } catch (const std::bad_alloc&) {
        m_unreadable.Add(unfinished);
        return false;
    }
}

bool CSecurityPkgLinkFromToReg::LoadWatermarks() {
    return LoadWhole([&](UnreadableLists& unfinished) {
        auto stored = ReadSharedRecords<SecurityWatermarkRecord>(m_driver, WantsTemporaryLists());
        auto storedUser = ReadUserRecords<SecurityWatermarkRecord>(m_driver);
        NoteUnreadable(stored, storedUser);
        Watermarks& shared = stored.records;
        Watermarks& user = storedUser.records;
        const auto builtIn = MakeDefaultWatermarks(m_driver, m_strings.get());

        // Must be asked before the completion below, after which the list is never empty.
        const bool isNew = shared.empty();
        CompleteBuiltIn(shared, builtIn);
        // This stands for a new list only; for a list with entries the reconciliation below
        // decides instead.
        bool save = !stored.hasData && !m_perUserMode;
        if (isNew) {
            // A new list has nothing to reconcile, so the editor's images are simply added.
            AddImageWatermarks(shared, ReadImageList(m_driver), m_driver, m_strings.get());
        } else {
            // What a built-in entry prints follows the language; its name stays as stored.
            for (size_t i = 0; i < builtIn.size(); ++i) {
                SetFieldText(shared[i].lineTexts[0], FieldText(builtIn[i].lineTexts[0]));
            }
            save = ReconcileImages(shared, user, m_driver, m_strings.get());
        }

        // Has to come before the save, which reads the nodes and not these vectors.
        Fill(shared, user, unfinished);
        // The host writes back a copy that it works on, or drops it.
        if (save && !stored.isTemporary) SaveWatermarks();
        // The list has at least the built-in entries here, so there is a first one to ask.
        if (shared.front().type == WatermarkType::Text) RepairFonts();
        RefreshColorNames();
        // Works on the colours that the refresh has just set. In the other order, the refresh
        // would start again from the stored colours and undo the black.
        ResetColorsForMono();
    });
}

bool CSecurityPkgLinkFromToReg::LoadIDRecords() {
    return LoadWhole([&](UnreadableLists& unfinished) {
        auto stored = ReadSharedRecords<IDTrackingRecord>(m_driver, WantsTemporaryLists());
        const auto user = ReadUserRecords<IDTrackingRecord>(m_driver);
        NoteUnreadable(stored, user);
        std::vector<IDTrackingRecord>& shared = stored.records;
        // The built-in entries show the machine as it is at this load.
        if (shared.size() < kBuiltInIDRecords) CompleteBuiltIn(shared, MakeDefaultIDRecords(m_strings.get()));
        Fill(shared, user.records, unfinished);
        if (!stored.hasData && !m_perUserMode) SaveIDRecords();
    });
}

bool CSecurityPkgLinkFromToReg::SaveWatermarks() { return Save<SecurityWatermarkRecord>(); }

bool CSecurityPkgLinkFromToReg::SaveIDRecords() { return Save<IDTrackingRecord>(); }

void CSecurityPkgLinkFromToReg::Clear() {
    m_nodes.clear();
    m_unlisted.clear();
    // Without the head AddNode refuses, so nothing can be added until the next Fill.
    m_head.reset();
}

SecPkgListNode* CSecurityPkgLinkFromToReg::GetAt(size_t index) const {
    return index < m_nodes.size() ? m_nodes[index].get() : nullptr;
}

// The entry at the likely index wins when its name fits, which matters when two entries bear the
// same name. Otherwise the first match in list order is taken, and after a load the shared entries
// come before the user's. Case does not count, and an empty name finds nothing.
SecPkgListNode* CSecurityPkgLinkFromToReg::FindByName(std::wstring_view name, size_t likelyIndex) const {
    if (name.empty()) return nullptr;
    SecPkgListNode* const likely = GetAt(likelyIndex);
    if (likely && EqualsIgnoringCase(likely->Name(), name)) return likely;
    for (const auto& node : m_nodes) {
        if (EqualsIgnoringCase(node->Name(), name)) return node.get();
    }
    return nullptr;
}

bool CSecurityPkgLinkFromToReg::IsUserEntry(std::wstring_view name) const {
    const SecPkgListNode* const node = FindByName(name);
    return node && node->userEntry;
}

// An unknown name falls back to the first entry, so null comes back only for an empty list.
const SecurityWatermarkRecord* CSecurityPkgLinkFromToReg::FindWatermark(std::wstring_view name,
                                                                        size_t likelyIndex) const {
    SecPkgListNode* const node = FindByNameOrFirst(name, likelyIndex);
    return node ? &node->Watermark() : nullptr;
}

const IDTrackingRecord* CSecurityPkgLinkFromToReg::FindIDRecord(std::wstring_view name) const {
    SecPkgListNode* const node = FindByNameOrFirst(name);
    return node ? &node->IDRecord() : nullptr;
}

// The built-in entries are chosen by place, because their names come from the string table and
// change with the language. From index 2 on the name decides, and a name that is no longer listed
// gives the first entry.
const IDTrackingRecord* CSecurityPkgLinkFromToReg::ChosenIDRecord(const SecurityPkgPluginData& block) const {
    if (block.idTrackingIndex >= kBuiltInIDRecords) return FindIDRecord(FieldText(block.entryName));
    SecPkgListNode* const node = GetAt(block.idTrackingIndex);
    return node ? &node->IDRecord() : nullptr;
}

SecPkgListNode* CSecurityPkgLinkFromToReg::AddWatermark(const SecurityWatermarkRecord& record,
                                                        bool userEntry) {
    return Add(MarkKind::Watermark, record, userEntry);
}

SecPkgListNode* CSecurityPkgLinkFromToReg::AddWatermark(const CSPKGSettings& entry, bool userEntry) {
    return Add(MarkKind::Watermark, entry, userEntry);
}

SecPkgListNode* CSecurityPkgLinkFromToReg::AddIDRecord(const IDTrackingRecord& record, bool userEntry) {
    return Add(MarkKind::IDTracking, record, userEntry);
}

SecPkgListNode* CSecurityPkgLinkFromToReg::AddIDRecord(const CSPKGSettings& entry, bool userEntry) {
    return Add(MarkKind::IDTracking, entry, userEntry);
}

// The node keeps its place while its record is replaced, and the new record may bear another name.
// A changed userEntry moves the entry to the other list at the next save.
SecPkgListNode* CSecurityPkgLinkFromToReg::ReplaceWatermark(std::wstring_view name,
                                                            const SecurityWatermarkRecord& record,
                                                            bool userEntry) {
    SecPkgListNode* const node = FindByName(name);
    if (!node) return nullptr;
    node->userEntry = userEntry;
    node->Keep(record);
    return node;
}

bool CSecurityPkgLinkFromToReg::RemoveAt(size_t index) {
    if (index >= m_nodes.size()) return false;
    // Destroys the node, so pointers to it or its record end here. Pointers to other nodes stay
    // valid, since the vector moves just their owners.
    m_nodes.erase(m_nodes.begin() + static_cast<ptrdiff_t>(index));
    return true;
}

bool CSecurityPkgLinkFromToReg::RemoveByName(std::wstring_view name) {
    const auto named = std::ranges::find_if(m_nodes, [&](const auto& node) {
        // Unlike FindByName, this match is exact in case and skips nodes of the other kind.
        return node->Kind() == MarkKind::Watermark && node->Name() == name;
    });
    // When nothing matches, the distance equals the number of nodes, and RemoveAt refuses it.
    return RemoveAt(named - m_nodes.begin());
}

void CSecurityPkgLinkFromToReg::FillNameList(CPtrIntArray<const wchar_t>& names) const {
    // Hands over pointers and not copies, so the names must not be used once their nodes are gone.
    for (const auto& node : m_nodes) names.InsertAt(node->Name().data());
}

void CSecurityPkgLinkFromToReg::RefreshColorNames() {
    const bool colorAllowed = IsColorAllowed(m_driver, m_job);
    const RecordColor black = MakeRecordColor(kBlack, LoadString(kBlack.nameId));
    for (const auto& node : m_nodes) {
        // Each refresh starts again from the entry's own colour, which this job may allow.
        RecordColor color = node->StoredWatermark().color;
        RepairColorName(color, colorAllowed, black);
        node->Repair(color);
    }
}

// First the colour is checked, then its name. Where colour is not allowed, cyan and magenta turn
// black while yellow stays. The name is then loaded anew by its id. If the id yields no text, the
// stored name is looked up among the mark colours to regain an id, and a name unknown there makes
// the colour black.
void CSecurityPkgLinkFromToReg::RepairColorName(RecordColor& color, bool colorAllowed,
                                                const RecordColor& black) const {
    if (!colorAllowed && color.value != kBlack.value && color.value != kYellow.value) color = black;

    const std::wstring name = color.nameId == black.nameId ? black.name : LoadString(color.nameId);
    if (!name.empty()) {
        SetFieldText(color.name, name);
        return;
    }
    const MarkColor* const named = std::ranges::find(
        kMarkColors, FieldText(color.name), [&](MarkColor known) { return LoadString(known.nameId); });
    if (named != std::end(kMarkColors)) {
        color.nameId = named->nameId;
    } else {
        color = black;
    }
}

void CSecurityPkgLinkFromToReg::ResetColorsForMono() {
    // On a device without colour the entries keep what the refresh left them, including yellow.
    if (!DeviceEntry::Of(m_driver).PrintsColor()) return;
    const bool colorAllowed = IsColorAllowed(m_driver, m_job);
    const RecordColor black = MakeRecordColor(kBlack, LoadString(kBlack.nameId));
    for (const auto& node : m_nodes) {
        const RecordColor& color = node->Watermark().color;
        const bool isMarkColor = std::ranges::count(kMarkColors, color.nameId, &MarkColor::nameId) != 0;
        // With colour allowed, an entry whose id says black gets black's value and name too.
        // Without it, any of the four mark colours becomes black, so the yellow that the refresh
        // spared goes here.
        if (colorAllowed ? color.nameId == kBlack.nameId : isMarkColor) node->Repair(black);
    }
}

// The page adds from its window procedure, which an exception must not leave.
template <class Entry>
SecPkgListNode* CSecurityPkgLinkFromToReg::Add(MarkKind kind, const Entry& entry, bool userEntry) try {
    SecPkgListNode* const node = AddNode(kind, userEntry);
    if (!node) return nullptr;
    // Settings are assigned to the node, while a plain record becomes its stored form directly.
    if constexpr (std::is_same_v<Entry, CSPKGSettings>) {
        node->Assign(entry);
    } else {
        node->Keep(entry);
    }
    return node;
} catch (const std::bad_alloc&) {
    return nullptr;
}

SecPkgListNode* CSecurityPkgLinkFromToReg::AddNode(MarkKind kind, bool userEntry) {
    if (!m_head) return nullptr;
    // Each node has its own allocation, so the pointer returned survives later growth of the
    // vector.
    SecPkgListNode& node = *m_nodes.emplace_back(std::make_unique<SecPkgListNode>(kind));
    node.userEntry = userEntry;
    return &node;
}

SecPkgListNode* CSecurityPkgLinkFromToReg::FindByNameOrFirst(std::wstring_view name,
                                                             size_t likelyIndex) const {
    SecPkgListNode* const node = FindByName(name, likelyIndex);
    return node ? node : GetAt(0);
}

template <class Record>
void CSecurityPkgLinkFromToReg::NoteUnreadable(const StoredRecords<Record>& shared,
                                               const StoredRecords<Record>& user) {
    m_unreadable.Add({.shared = shared.isUnreadable, .user = user.isUnreadable});
}

template <class Record>
void CSecurityPkgLinkFromToReg::Fill(const std::vector<Record>& shared, const std::vector<Record>& user,
                                     UnreadableLists& unfinished) {
    constexpr MarkKind kKind = KindOf<Record>;
    Clear();
    // Must exist before the first AddNode, whose result is used below without a check.
    m_head = std::make_unique<SecPkgListNode>(kKind);
    for (const Record& record : shared) AddNode(kKind, false)->Keep(record);
    unfinished.shared = false;
    for (const Record& record : user) {
        // A user entry whose name is already taken, by a shared entry or an earlier user entry, is
        // kept aside and not shown. Names differing only in case collide as well, while entries
        // without a name are listed.
        if (!FindByName(FieldText(record.name))) {
            AddNode(kKind, true)->Keep(record);
        } else {
            m_unlisted.emplace_back(std::make_unique<SecPkgListNode>(kKind))->Keep(record);
        }
    }
    unfinished.user = false;
}

template <class Record>
bool CSecurityPkgLinkFromToReg::Save() const try {
    std::vector<Record> shared;
    std::vector<Record> user;
    for (const auto& node : m_nodes) (node->userEntry ? user : shared).push_back(StoredRecord<Record>(*node));
    // The entries kept aside are written back behind the listed ones; without this, a save would
    // delete them from the user's list.
    for (const auto& node : m_unlisted) user.push_back(StoredRecord<Record>(*node));
    return WriteRecords(m_driver, shared, user, m_unreadable);
} catch (const std::bad_alloc&) {
    return false;
}

// Shared entries may come from a machine with other fonts, and fonts come and go: each load asks the
// screen again.
void CSecurityPkgLinkFromToReg::RepairFonts() {
    const auto installedFaces = InstalledFaces(DefaultFaceCharset(m_driver, m_strings.get()));
    const std::string defaultFace = DefaultFace(m_driver, m_strings.get());
    for (const auto& node : m_nodes) {
        // The user's own entries keep their face, installed or not.
        if (node->userEntry) continue;
        const std::string_view face = FieldText(node->Watermark().face);
        DebugPrint("Fontname is [%s]\n", node->Watermark().face);
        if (!installedFaces.contains(face)) {
            // Changes what is shown, so the stored face returns on a machine that has it.
            node->Repair(FieldId::Face, std::string_view(defaultFace));
        }
    }
}
