#include "printing/job_settings.h"

#include <cstring>
#include <new>
#include <utility>

#include "formats/text.h"
#include "host/driver_values.h"
#include "host/print_records.h"
#include "module/default_records.h"
#include "resource.h"

namespace {

// The built-in watermarks that print a text lead the list.
constexpr size_t kBuiltInTextWatermarks = 4;

// The store reports a lack of memory as a result. Half a list would print another entry's mark, or none.
void RequireWholeList(bool loaded) {
    if (!loaded) throw std::bad_alloc();
}

}  // namespace

void JobSettings::StartJob() {
    m_watermark.reset();
    m_tracking.reset();
    m_entryName.clear();
    m_loaded = false;
    m_seenUnlocked = false;
    m_option = MarkKind::None;
    m_watermarkList.list.reset();
    m_trackingList.list.reset();
}

void JobSettings::ReadBlock(CApiDriverObject& driver) {
    // A block that the DEVMODE cuts short is no block: its missing fields would be read from behind it.
    const std::span<const uint8_t> stored = FindPluginBlock(driver);
    m_hasBlock = stored.size() >= sizeof m_block;
    m_block = {};
    if (m_hasBlock) std::memcpy(&m_block, stored.data(), sizeof m_block);
}

bool JobSettings::Load(CApiJobObject& job, bool countAsChanged) {
    CApiDriverObject& driver = *job.GetDriverObject();
    if (!m_strings) m_strings = CResourceHandler::For(driver);
    if (!m_strings) return false;

    ReadBlock(driver);
    const MarkKind option = m_block.on ? m_block.option : MarkKind::None;
    bool entryChanged = false;
    switch (option) {
        case MarkKind::None: entryChanged = FollowLock(driver); break;
        case MarkKind::Watermark: entryChanged = LoadWatermark(driver); break;
        case MarkKind::IDTracking: entryChanged = LoadTracking(driver); break;
    }
    m_changed = entryChanged || option != m_option || countAsChanged;
    m_option = option;
    m_page = GeometryOfJob(job);
    m_loaded = true;
    return true;
}

MarkTiming JobSettings::Timing() const {
    if (m_option == MarkKind::IDTracking) return MarkTiming::AfterContent;
    if (m_option != MarkKind::Watermark || !m_watermark) return MarkTiming::None;
    return m_watermark->overprint ? MarkTiming::AfterContent : MarkTiming::BeforeContent;
}

void JobSettings::AdaptToBegunSheet() {
    if (m_option == MarkKind::Watermark && m_watermark) m_watermark->overprint = true;
    if (ReducesPages()) m_tracking->mode = TrackingMode::UpperRight;
}

const SecurityWatermarkRecord* JobSettings::WatermarkToPrint(CApiDriverObject& driver) {
    if (m_watermark) return &*m_watermark;
    CSecurityPkgLinkFromToReg& list = List(m_watermarkList, driver);
    RequireWholeList(list.LoadWatermarks());
    if (m_block.watermarkIndex >= kBuiltInTextWatermarks) {
        const SecurityWatermarkRecord* const named =
            list.FindWatermark(FieldText(m_block.entryName), m_block.watermarkIndex);
        if (!named) return nullptr;
        m_watermark = *named;
    } else {
        SecPkgListNode* const node = list.GetAt(m_block.watermarkIndex);
        if (!node) return nullptr;
        m_watermark = node->Watermark();
        SetFieldText(m_watermark->lineTexts[0], list.LoadString(m_watermark->nameId));
    }
    ForceOverprint(driver);
    return &*m_watermark;
}

IDTrackingRecord* JobSettings::TrackingToPrint(CApiDriverObject& driver) {
    if (!m_tracking) {
        if (const IDTrackingRecord* const entry = FindTracking(driver)) m_tracking = *entry;
    }
    return m_tracking ? &*m_tracking : nullptr;
}

// A job without a mark on a printer with a password is locked until the host releases it. Until then
// its settings count as unsettled.
bool JobSettings::FollowLock(CApiDriverObject& driver) {
    const PrintSettings settings(driver);
    if (!settings.LockEngaged() && !ReadStoredPassword(driver).Text().empty()) {
        m_entryName.clear();
        settings.LockEngaged().Set(true);
        settings.LockReleased().Set(false);
        m_seenUnlocked = false;
    }
    if (!settings.LockEngaged()) return false;
    if (settings.LockReleased()) m_seenUnlocked = true;
    return !m_seenUnlocked;
}

bool JobSettings::LoadWatermark(CApiDriverObject& driver) {
    CSecurityPkgLinkFromToReg& list = List(m_watermarkList, driver);
    RequireWholeList(list.LoadWatermarks());
    bool changed = false;
    if (m_block.watermarkIndex < kBuiltInWatermarks) {
        if (SecPkgListNode* const node = list.GetAt(m_block.watermarkIndex)) m_watermark = node->Watermark();
        if (m_watermark) {
            // A built-in entry is named in the language of the job.
            const std::wstring name = BuiltInWatermarkName(driver, m_strings.get(), m_block.watermarkIndex);
            SetFieldText(m_watermark->name, TextForHost(driver, name));
            changed = NoteEntryName(name);
            changed |= NotePageSelection();
        }
    } else if (const SecurityWatermarkRecord* const named =
                   list.FindWatermark(FieldText(m_block.entryName), m_block.watermarkIndex)) {
        m_watermark = *named;
        changed = NoteEntryName(FieldText(m_block.entryName));
    }

    ForceOverprint(driver);
    return changed;
}

void JobSettings::ForceOverprint(CApiDriverObject& driver) {
    const bool overprintForced =
        UIRecord::Of(driver).RendersPageImage() || DeviceEntry::Of(driver).ForcesOverprint();
    if (m_watermark && overprintForced) m_watermark->overprint = true;
}

bool JobSettings::LoadTracking(CApiDriverObject& driver) {
    const IDTrackingRecord* const entry = FindTracking(driver);
    if (!entry) return false;
    m_tracking = *entry;
    if (m_block.idTrackingIndex >= kBuiltInIDRecords) return NoteEntryName(FieldText(m_block.entryName));
    const std::wstring name = m_strings->LoadString(entry->nameId);
    SetFieldText(m_tracking->name, TextForHost(driver, name));
    return NoteEntryName(name);
}

const IDTrackingRecord* JobSettings::FindTracking(CApiDriverObject& driver) {
    CSecurityPkgLinkFromToReg& list = List(m_trackingList, driver);
    RequireWholeList(list.LoadIDRecords());
    return list.ChosenIDRecord(m_block);
}

bool JobSettings::NoteEntryName(std::wstring_view name) { return std::exchange(m_entryName, name) != name; }

bool JobSettings::NotePageSelection() {
    const PageSelection selection = m_block.pageSelection;
    const std::string_view range = selection == PageSelection::Specified ? FieldText(m_block.pageRange) : "";
    const bool changed = selection != m_pageSelection || range != m_pageRange;
    m_pageSelection = selection;
    m_pageRange = range;
    return changed;
}

CSecurityPkgLinkFromToReg& JobSettings::List(KeptList& kept, CApiDriverObject& driver) {
    const PrivateDevMode settings = PrivateDevMode::Of(driver);
    if (!kept.list || kept.driver != &driver) kept.list.emplace(settings, &m_block, driver);
    kept.driver = &driver;
    kept.list->SetJob(settings);
    return *kept.list;
}
