// Adds or edits one ID-tracking entry.
#pragma once

#include "dialogs/entry_dialog.h"

class CSecurityIDTrackPropertiesDlg final : public EntryDlg {
public:
    CSecurityIDTrackPropertiesDlg(CApiCtrlSetCollection& host, HWND owner, Mode mode, PrivateDevMode job,
                                  CSPKGSettings& entry);

private:
    UINT GetTemplateId() const override;
    void OnInitDialog() override;
    void OnCommand(int id, int notification) override;
    INT_PTR HandleMessage(UINT message, WPARAM first, LPARAM second) override;

    const IDTrackingRecord& Record() const { return m_working.IDRecord(); }
    void InitControls();
    void FillColorCombo();
    void FillModeCombo();
    void FillPatternSizeCombo();
    void OnSelectionChange(int id);
    void OnNameChange();
    void NoteChange();
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void OnPaint();
    void OnOk();

    // The list of optional items, in id_tracking_items.cpp.
    HWND List() const;
    void InitEmbeddedInfoList();
    bool CreateCheckImageList();
    void InitListColumns();
    void FillEmbeddedInfoList();
    bool IsRowOn(int row);
    void SwitchRowOn(int row, std::wstring_view text);
    void SwitchRowOff(int row);
    std::wstring ValueOf(int row);
    // What a row holds when it is switched on.
    std::wstring FirstTextOf(int row);
    void ShowRow(int row);
    // The list asks for the texts of its cells.
    void OnGetDispInfo(const NMHDR& request);
    INT_PTR OnNotify(const NMHDR& header);
    void OnListClick(POINT position);
    bool BeginLabelEdit(int row);
    void EndLabelEdit(int row, const wchar_t* text);

    CSPKGSettings m_working{MarkKind::IDTracking};
    // What OK says of a blank name.
    std::wstring m_caption;
    std::wstring m_nameMessage;
    ColorItems m_colors;
    ComboItems m_dotSizes;
    ComboItems m_modes;
};
