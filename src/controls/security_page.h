// The security page on the driver's property sheet. It edits a copy of the job's block and the entries of
// the two lists in memory; Apply hands them to the host. Each group of members names the file that holds it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "controls/host_reconciliation.h"
#include "controls/masked_bitmap.h"
#include "controls/page_language.h"
#include "controls/tooltip.h"
#include "host/language.h"
#include "host/module_interfaces.h"
#include "module/list_store.h"
#include "ui/font_list.h"
#include "ui/line_values.h"

inline constexpr LineControls kPageLines[] = {{IDC_PAGE_LINE_KIND_1, IDC_PAGE_LINE_TEXT_1},
                                              {IDC_PAGE_LINE_KIND_2, IDC_PAGE_LINE_TEXT_2},
                                              {IDC_PAGE_LINE_KIND_3, IDC_PAGE_LINE_TEXT_3}};

class ApiCtrlSetSecurityPkg final : public CApiControlSet {
public:
    explicit ApiCtrlSetSecurityPkg(HMODULE module) : m_module(module) {}
    ApiCtrlSetSecurityPkg(const ApiCtrlSetSecurityPkg&) = delete;
    ApiCtrlSetSecurityPkg& operator=(const ApiCtrlSetSecurityPkg&) = delete;
    ~ApiCtrlSetSecurityPkg();

    void* Destroy(unsigned flags) override { return DestroyObject(this, flags); }

    uint32_t GetKind() override { return 2; }
    uint32_t GetTemplateId() override { return m_templateId; }
    uint32_t GetGroup() override { return 9; }
    uint32_t GetFlags() override { return 0; }
    const wchar_t* GetName() override { return L"Watermark"; }
    SIZE* GetFixedSize(SIZE* result) override { return &(*result = {155, 150}); }
    void* GetContext(void*) override { return nullptr; }
    bool SupportsOption(uint8_t) override { return false; }
    bool AcceptsCommand(uint16_t) override { return true; }
    bool IsReady() override { return true; }
    bool IsEnabled() override { return true; }
    uint32_t GetIndex(uint32_t, void*, uint32_t) override { return UINT32_MAX; }
    uint32_t GetExtraCount() override { return 0; }
    void SetOrigin(uint32_t, uint32_t) override {}
    void NotifyPointer(void*) override {}
    void EmptyHookA() override {}
    void EmptyHookB() override {}

    void SetIds(uint32_t first, uint32_t second) override { m_ids = {first, second}; }
    uint32_t GetFirstId() override { return m_ids.first; }
    uint32_t GetSecondId() override { return m_ids.second; }
    void SetOwner(CApiCtrlSetCollection* owner) override { m_owner = owner; }
    CApiCtrlSetCollection* GetOwner() override { return m_owner; }
    // What GetTemplateId reports from then on. The window is made from the template of its language all the
    // same.
    void SetTemplateId(uint32_t id) { m_templateId = id; }
    // Makes the page editable from the next Show on, even where the driver is not.
    void SetFlag(uint8_t flag) override { m_hostFlag = flag; }
    uint8_t GetFlag() override { return m_hostFlag; }

    // page_slots.cpp
    SIZE* GetPageSize(SIZE* result) override;
    bool Show(HWND parent) override;
    void AttachHostData(CApiDriverObject* driver) override;
    void OnSetActive(uint32_t) override;
    bool OnKillActive(uint32_t) override;
    bool ValidatePage() override;
    bool OnApply() override;
    uint32_t GetPluginData(uint32_t id, void* buffer, uint32_t count) override;
    // Slot 34, behind the interface's. Both buffers hold MAX_PATH characters.
    virtual bool LoadStringPair(uint32_t id, wchar_t* wide, char* bytes);

    // page_lock.cpp
    bool OnUnlock(HWND window) override;

    // page_entry_dialogs.cpp: of these commands the templates' controls reach only NewIDRecord.
    void AddWatermark();
    void EditWatermark();
    void NewIDRecord();
    void EditIDEntry();
    void DeleteIDRecord();

private:
    using ListStore = CSecurityPkgLinkFromToReg;

    // Refused: the name is a built-in entry's or a shared one's. Cancelled: the user kept the other entry.
    enum class SaveResult { Saved, Replaced, Refused, Cancelled };
    static bool IsSaved(SaveResult result) {
        return result == SaveResult::Saved || result == SaveResult::Replaced;
    }

    // While one lives, the notifications that the page's own writing raises are not taken for the user's.
    class InternalUpdate {
    public:
        explicit InternalUpdate(ApiCtrlSetSecurityPkg& page)
            : m_flag(page.m_bInternalUpdate), m_before(std::exchange(m_flag, true)) {}
        InternalUpdate(const InternalUpdate&) = delete;
        InternalUpdate& operator=(const InternalUpdate&) = delete;
        ~InternalUpdate() { m_flag = m_before; }

    private:
        bool& m_flag;
        bool m_before;
    };

    static constexpr size_t kMaxWatermarks = 26;
    // The embedded items and the optional ones, which end with the address; the slots after it hold nothing.
    static constexpr size_t kRefreshedIDItems = IDTrackingRecord::kIpAddressItem + 1;
    static constexpr uint32_t kMaxAngle = 360;
    // The list shows "[None]" and then the entries, last first.
    static constexpr int kNonePosition = 0;
    static constexpr int kNewestPosition = 1;

    CApiDriverObject* HostDriver() const { return m_owner ? m_owner->GetHostDriver() : nullptr; }
    CApiSystemObject* HostSystem() const { return m_owner ? m_owner->GetHostSystem() : nullptr; }
    // Slots and window procedures ask this first. What they call relies on the driver and the list stores.
    bool IsSetUp() const { return m_bInitialised && HostDriver(); }
    CApiDriverObject& Driver() const { return *HostDriver(); }
    // The host may move its records, so they are never kept.
    UIRecord UI() const { return UIRecord::Of(Driver()); }
    PrivateDevMode Job() const { return PrivateDevMode::Of(Driver()); }

    HWND Window() const { return m_window.Get(); }
    HWND Sheet() const { return GetParent(Window()); }
    HWND Control(int id) const { return GetDlgItem(Window(), id); }
    Combo ComboBox(int id) const { return {Window(), id, m_text}; }
    std::wstring LoadString(UINT id) const { return LoadText(m_strings.get(), id); }
    const SecurityWatermarkRecord& Watermark() const { return m_pEditSettings->Watermark(); }

    // page_slots.cpp
    void ReconcileWithHost();

    // page_setup.cpp
    void CreatePageWindow(HWND parent);
    void InitPage();
    void SetControlTexts();
    void PrepareWindow();

    // page_window.cpp
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM first, LPARAM second);
    INT_PTR HandleMessage(UINT message, WPARAM first, LPARAM second);
    void OnDestroy();
    void OnPaint();
    void DrawPageIcons(HDC context) const;
    void RedrawPreview() const;
    void OnHelp(const HELPINFO& request) const;
    void SetControlTooltip(UINT textId, HWND control);
    int ShowMessage(std::wstring_view text, std::wstring_view caption, UINT flags) const;
    int ShowMessage(UINT textId, UINT captionId, UINT flags) const;
    int AskToSave(UINT buttons) const;

    // page_keys.cpp
    using ControlHandler = LRESULT (ApiCtrlSetSecurityPkg::*)(HWND, UINT, WPARAM, LPARAM);
    template <ControlHandler kHandler>
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                        DWORD_PTR page);
    void SubclassButtons();
    void SubclassIconAndToolbars();
    void SubclassLockButton();
    LRESULT ButtonProc(HWND button, UINT message, WPARAM first, LPARAM second);
    LRESULT TooltipProc(HWND control, UINT message, WPARAM first, LPARAM second);
    void RunButtonByKey(int button, WPARAM key);
    void LeaveSaveButton();
    void OnHotKey(UINT key) const;
    void RestoreDefaultButton() const;

    // page_lock.cpp
    void CreateLockButton();
    LRESULT LockButtonProc(HWND button, UINT message, WPARAM first, LPARAM second);
    void Unlock();

    // page_states.cpp
    void LoadLists();
    ListStore& KeptStore(std::optional<ListStore>& store);
    void resetMenuParam(bool reload);
    void ShowChoice();
    bool MayEdit() const { return m_bEditable && !m_bLocked; }
    // Whether the list offers its entries.
    bool MayChoose() const { return MayEdit() || m_bChoiceUnlocked; }
    bool MayChangeLists() const { return IsSetUp() && MayEdit() && !AreListsReadOnly(); }
    bool IsUsersEntry() const;
    bool MayEditEntry() const;
    bool HasUnsavedEdits() const { return m_bNewEntry || m_bModified; }
    bool AreListsReadOnly() const;
    bool IsOverprintForced() const;
    void UpdateControls();
    void DisableAllControls();
    void UpdateListControls() const;
    void UpdateTextControls() const;
    void UpdateBackgroundControls() const;
    void ShowOverprint() const;

    // page_selection.cpp
    void FillPrintOntoCombo() const;
    void UpdatePageSelection();
    void RefreshPageSelection();
    void RefreshCoverOption();
    void UpdateCoverOption();
    void OnPageSelectionChange();
    void OnPageRangeChange();
    std::string TypedPageRange() const;
    bool CheckPageRange(UINT captionId);

    // page_watermarks.cpp
    bool FillWatermarkList();
    int PositionOfStoredChoice() const;
    void SelectListEntry(int position);
    void ChooseWatermark(int position);
    int PositionOf(size_t index) const { return static_cast<int>(m_watermarks->Count() - index); }
    void RefreshLineValue(size_t line);
    SecurityWatermarkRecord MakeUnusedWatermark() const;
    void NewWatermark();
    void DeleteWatermark(bool discard);
    void ShowChangedList(std::optional<size_t> chosenIndex);
    std::wstring TypedName() const;
    bool CheckWatermarkInput();
    SaveResult SaveWatermark();
    SaveResult RefuseName();
    void StoreEditedWatermark(std::wstring_view name);
    void ReplaceWatermarkEntry(size_t index, std::wstring_view name);
    void WriteWatermarks();
    void PrintSample() const;
    static std::optional<size_t> FindListIndexByName(const ListStore& list, std::wstring_view name);
    bool IsNameReserved(const ListStore& list, size_t index) const;

    // page_entry_dialogs.cpp
    void FillIDList();
    void SelectIDListEntry(int position);
    std::optional<IDTrackingRecord> TrackingToShow() const;
    bool MayChangeIDRecord() const;
    template <class Dialog>
    bool EditInDialog(typename Dialog::Mode mode, CSPKGSettings& entry, std::optional<size_t> editedIndex);
    void RetryWatermark(CSPKGSettings& entry, std::optional<size_t> editedIndex);
    void ReviewNewIDRecord(CSPKGSettings& entry, std::optional<size_t> editedIndex);
    bool FileEntry(const CSPKGSettings& entry, std::optional<size_t> editedIndex);
    void ChooseIDRecord(size_t index);

    // page_editing.cpp
    void InitEditingControls();
    void RefreshEditingControls();
    void ClearEditingControls() const;
    // Sizes, patterns and line kinds stop at an item that the box refuses; the other lists go on.
    void ShowChoices(int id, std::span<const Choice> choices, FieldId field,
                     Combo::Refused refused = Combo::Refused::Stop) const;
    void FillLineTypeCombos() const;
    void FillFontCombo();
    void FillPatternCombo() const;
    void FillColorCombo() const;
    void ShowBackground() const;
    void ShowName(std::wstring_view name);
    void ShowAngle() const;
    LineEditor Lines() const { return {Window(), m_text, m_strings.get(), m_pEditSettings, true}; }

    // page_toolbars.cpp
    void CreateFontStyleToolbar();
    void CreateFooterAlignToolbar();
    void ShowFontStyle(bool enabled) const;
    void ShowFooterAlign(bool enabled) const;
    bool OnToolbarCommand(int id);

    // page_commands.cpp
    void OnCommand(int id, int notification);
    void OnClick(int id);
    void OnSelectionChange(int id);
    void OnEditChange(int id);
    void OnFocusChange(int id, bool gained);
    void OnNotify(const NMHDR& header);
    void OnNew();
    void OnDelete();
    void OnSave();
    void OnWatermarkChosen();
    bool LeaveNewEntry();
    void WidenWatermarkList() const;
    void OnOverprintClick();
    void OnGuardClick();
    void OnColorChange();
    bool StoreSelection(int id, FieldId field);
    void OnLineKindChange(size_t line);
    void OnLineTextChange(size_t line);
    void OnNameChange();
    void CheckAngleEdit(bool leaving);
    void MarkModified();
    void MarkChanged();

    HMODULE m_module;
    CApiCtrlSetCollection* m_owner = nullptr;
    std::pair<uint32_t, uint32_t> m_ids;
    uint32_t m_templateId = IDD_PAGE_REPORTED;
    uint8_t m_hostFlag = 0;
    HostReconciliation m_reconciliation;

    // Settled with the window's template, and again once the page is laid out (see InitPage).
    LANGID m_language = static_cast<LANGID>(Language::English);
    LANGID m_setUpLanguage = m_language;  // See SetUpLanguage.
    // Those of the language that the page was set up in, whatever it goes by once laid out.
    AccessKeys m_accessKeys = AccessKeysFor(m_language);
    TextMode m_text{false, ScriptCodePage(), "ApiCtrlSetSecurityPkg"};
    std::unique_ptr<CResourceHandler> m_strings;
    UniqueFont m_font;
    std::vector<UniqueBitmap> m_toolbarBitmaps;
    MaskedBitmap m_lockIcon;
    UniqueWindow m_window;
    UniqueWindow m_hLockButton;  // On the sheet, not on the page.
    Tooltip m_tooltip;

    // What is chosen
    SecurityPkgPluginData m_pluginData;
    std::optional<ListStore> m_watermarks;
    std::optional<ListStore> m_idRecords;
    MarkKind m_nOption = MarkKind::None;
    bool m_bOn = false;  // An entry is chosen in a list.
    // The chosen watermark's node, which holds its edits from the first keystroke on, whatever name a save
    // refuses. Null while the option is not a watermark. Whatever frees a node resets this first.
    SecPkgListNode* m_pEditSettings = nullptr;
    // The ID-tracking entry chosen in a list that shows them; no template has one, so it stays null on the
    // page. Whatever frees a node resets this first.
    SecPkgListNode* m_pEditIDEntry = nullptr;
    size_t m_nListIndex = 0;  // Of the chosen entry, in the list of the option.

    // What is offered
    FontList m_fonts;
    ColorItems m_colorItems;
    LineValues m_lineValues;
    bool m_bColorOffered = false;
    bool m_bTileExists = false;
    bool m_bUserValues = false;
    bool m_bEditable = false;
    bool m_bLocked = false;
    // The password opens the list of a page that the host does not let the user edit, until the next refresh.
    // Only the list: the refresh closes the page again, and edits left unfinished there could then be neither
    // mended nor applied.
    bool m_bChoiceUnlocked = false;

    // What has happened
    bool m_bInitialised = false;
    bool m_bWindowPrepared = false;
    bool m_bInternalUpdate = false;
    bool m_bWasOff = false;      // At the last refresh.
    bool m_bNewEntry = false;    // The entry was made by New and has not been saved.
    bool m_bModified = false;    // The entry has been edited since it was chosen or saved.
    bool m_bListEdited = false;  // The watermark list differs from the stored one.
    bool m_bChanged = false;     // The host is to be told.
    bool m_bOkPressed = false;
    bool m_bSkipApply = false;    // The Enter that saved the entry is on its way to the sheet's OK.
    bool m_bRefocusName = false;  // The last press of Save ended with the name refused.
    bool m_bPendingTab = false;   // The lines were refused, so the name passes the focus on, once.
};
