// One list of entries, watermarks or ID tracking, carried between memory and the driver's stores.
// The shared entries come first, led by the built-in ones, then the user's own.
#pragma once

#include <memory>
#include <vector>

#include "base/ptr_int_array.h"
#include "host/records.h"
#include "module/settings.h"
#include "module/stored_lists.h"

// A node has no printer, so its field access never forces overprint.
struct SecPkgListNode : CSPKGSettings {
    using CSPKGSettings::CSPKGSettings;

    bool userEntry = false;
};

// A node stays where it is until it is removed, or the list is cleared or loaded again.
class CSecurityPkgLinkFromToReg {
public:
    // The store borrows all three; the block may be null.
    CSecurityPkgLinkFromToReg(PrivateDevMode job, const SecurityPkgPluginData* block,
                              CApiDriverObject& driver);

    // While it is on, as it is at first, loading does not write the built-in entries to the shared store.
    void SetPerUserMode(bool on) { m_perUserMode = on; }

    // For a list that outlives the host's DEVMODE.
    void SetJob(PrivateDevMode job) { m_job = job; }

    // Loading replaces the list. These fail only when memory runs out; what the load had not put in whole
    // by then is never written by this store, as for a list that could not be read.
    bool LoadWatermarks();
    bool LoadIDRecords();
    // A stored list that this store could not read once is never written by it, even after a load that
    // read it: nothing says the user has seen all of it. Saving fails when memory runs out or such a list
    // is left as it was.
    bool SaveWatermarks();
    bool SaveIDRecords();
    void Clear();
    bool Borrows(const SecurityPkgPluginData* block, const CApiDriverObject& driver) const {
        return m_block == block && &m_driver == &driver;
    }

    size_t Count() const { return m_nodes.size(); }
    // Null past the end.
    SecPkgListNode* GetAt(size_t index) const;

    // Names match in any case; the empty name matches nothing. A change of language or an image of the
    // editor's can give two entries one name: then it is the one at `likelyIndex`, or else the first.
    SecPkgListNode* FindByName(std::wstring_view name, size_t likelyIndex = 0) const;
    bool IsUserEntry(std::wstring_view name) const;
    // These fall back to the first entry.
    const SecurityWatermarkRecord* FindWatermark(std::wstring_view name, size_t likelyIndex = 0) const;
    const IDTrackingRecord* FindIDRecord(std::wstring_view name) const;
    // The entry that a job of the block marks with: a built-in one by its index, any other by its name.
    // Null when the block's built-in entry is missing.
    const IDTrackingRecord* ChosenIDRecord(const SecurityPkgPluginData& block) const;

    // These append. Null until the list is loaded, or when memory runs out.
    SecPkgListNode* AddWatermark(const SecurityWatermarkRecord& record, bool userEntry);
    SecPkgListNode* AddWatermark(const CSPKGSettings& entry, bool userEntry);
    SecPkgListNode* AddIDRecord(const IDTrackingRecord& record, bool userEntry);
    SecPkgListNode* AddIDRecord(const CSPKGSettings& entry, bool userEntry);
    // Null when no entry has the name.
    SecPkgListNode* ReplaceWatermark(std::wstring_view name, const SecurityWatermarkRecord& record,
                                     bool userEntry);
    bool RemoveAt(size_t index);
    // The first watermark of exactly that name: here the case counts.
    bool RemoveByName(std::wstring_view name);

    // Appends the names, which stay the nodes'.
    void FillNameList(CPtrIntArray<const wchar_t>& names) const;

    // Gives the watermarks their colour names in the present language, and black for a colour that
    // cannot be printed. Loading does both.
    void RefreshColorNames();
    void ResetColorsForMono();

    std::wstring LoadString(UINT id) const { return LoadText(m_strings.get(), id); }

private:
    // A record is a new entry; a settings object brings what it shows and what it is stored as.
    template <class Entry>
    SecPkgListNode* Add(MarkKind kind, const Entry& entry, bool userEntry);
    SecPkgListNode* AddNode(MarkKind kind, bool userEntry);
    template <class Steps>
    bool LoadWhole(Steps steps);
    template <class Record>
    void NoteUnreadable(const StoredRecords<Record>& shared, const StoredRecords<Record>& user);
    SecPkgListNode* FindByNameOrFirst(std::wstring_view name, size_t likelyIndex = 0) const;
    // Takes each list out of `unfinished` once its entries are all in.
    template <class Record>
    void Fill(const std::vector<Record>& shared, const std::vector<Record>& user,
              UnreadableLists& unfinished);
    template <class Record>
    bool Save() const;
    void RepairColorName(RecordColor& color, bool colorAllowed, const RecordColor& black) const;
    bool WantsTemporaryLists() const { return m_block && m_block->temporaryLists; }
    void RepairFonts();

    PrivateDevMode m_job;
    const SecurityPkgPluginData* m_block;
    CApiDriverObject& m_driver;
    std::unique_ptr<CResourceHandler> m_strings;
    bool m_perUserMode = true;
    UnreadableLists m_unreadable;
    // Made by each load: a list that is not loaded takes no entry.
    std::unique_ptr<SecPkgListNode> m_head;
    std::vector<std::unique_ptr<SecPkgListNode>> m_nodes;
    // The user's entries whose names the list already has. They are not shown, but saved as they were.
    std::vector<std::unique_ptr<SecPkgListNode>> m_unlisted;
};
