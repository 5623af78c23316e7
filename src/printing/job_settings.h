// The job's choice: its block, a copy of the entry that the block names, and its page.
#pragma once

#include <optional>
#include <string>

#include "module/list_store.h"
#include "printing/page_geometry.h"

enum class MarkTiming { None, BeforeContent, AfterContent };

class JobSettings {
public:
    JobSettings() = default;
    JobSettings(const JobSettings&) = delete;
    JobSettings& operator=(const JobSettings&) = delete;

    void StartJob();

    // Takes a copy of the block as the job's DEVMODE has it now. One that is too short counts as none.
    void ReadBlock(CApiDriverObject& driver);
    const SecurityPkgPluginData* Block() const { return m_hasBlock ? &m_block : nullptr; }

    // False, with nothing loaded, when the host gives no installer.
    bool Load(CApiJobObject& job, bool countAsChanged);
    bool IsLoaded() const { return m_loaded; }
    void Expire() { m_loaded = false; }
    // The last load found other settings than the one before it.
    bool HaveChanged() const { return m_changed; }

    MarkKind Option() const { return m_option; }
    MarkTiming Timing() const;
    const PageGeometry& Page() const { return m_page; }
    TrackingMode TrackingLayout() const { return m_tracking ? m_tracking->mode : TrackingMode::Fast; }
    bool ReducesPages() const {
        return m_option == MarkKind::IDTracking && TrackingLayout() == TrackingMode::Presentation;
    }

    // For a sheet that has begun: there is no getting under its pages, or shrinking them, any more.
    void AdaptToBegunSheet();

    // The job's entry. These look in the list once more when the load found none, and keep what they
    // find. Null when there is none.
    const SecurityWatermarkRecord* WatermarkToPrint(CApiDriverObject& driver);
    IDTrackingRecord* TrackingToPrint(CApiDriverObject& driver);

private:
    // Each of these three answers whether it found a change.
    bool FollowLock(CApiDriverObject& driver);
    bool LoadWatermark(CApiDriverObject& driver);
    bool LoadTracking(CApiDriverObject& driver);
    void ForceOverprint(CApiDriverObject& driver);

    const IDTrackingRecord* FindTracking(CApiDriverObject& driver);
    bool NoteEntryName(std::wstring_view name);
    bool NotePageSelection();
    struct KeptList {
        std::optional<CSecurityPkgLinkFromToReg> list;
        CApiDriverObject* driver = nullptr;
    };
    CSecurityPkgLinkFromToReg& List(KeptList& kept, CApiDriverObject& driver);

    SecurityPkgPluginData m_block;
    bool m_hasBlock = false;
    bool m_loaded = false;
    bool m_changed = false;
    bool m_seenUnlocked = false;
    MarkKind m_option = MarkKind::None;
    std::optional<SecurityWatermarkRecord> m_watermark;
    std::optional<IDTrackingRecord> m_tracking;
    PageGeometry m_page;

    // What the last load found.
    std::wstring m_entryName;
    PageSelection m_pageSelection = PageSelection::All;
    std::string m_pageRange;

    std::unique_ptr<CResourceHandler> m_strings;
    // One store of each kind serves all the loads of a job, as long as its driver stays, even where the
    // host moves its DEVMODE: a store that could not read a list in one place writes no list there again,
    // which is also why each kind has its own.
    KeptList m_watermarkList;
    KeptList m_trackingList;
};
