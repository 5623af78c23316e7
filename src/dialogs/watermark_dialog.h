// The dialog that adds or edits one security watermark. It spreads over these files:
//     watermark_dialog.cpp           opening, the state of the controls, and the checks of OK
//     watermark_dialog_lists.cpp     filling and drawing the combo boxes
//     watermark_dialog_commands.cpp  what each control does to the watermark
//     watermark_dialog_layout.cpp    room for each language's texts
#pragma once

#include "dialogs/entry_dialog.h"
#include "dialogs/image_commands.h"
#include "ui/edits.h"
#include "ui/font_list.h"
#include "ui/line_values.h"

// What the dialog edits, and the lists behind its combo boxes.
struct WmarkDlgContext {
    CSPKGSettings working;
    ColorItems colors;
    FontList fonts;
    ComboItems styles;
    ComboItems lineTypes;
    ComboItems sizes;
    ComboItems angles;
    ComboItems footerPositions;
    ComboItems patterns;
};

class CSecurityWmarkPropertiesDlg final : public EntryDlg {
public:
    CSecurityWmarkPropertiesDlg(CApiCtrlSetCollection& host, HWND owner, Mode mode, PrivateDevMode job,
                                CSPKGSettings& entry);

private:
    static constexpr LineControls kLines[] = {{IDC_WMARK_LINE1_KIND, IDC_WMARK_LINE1_TEXT},
                                              {IDC_WMARK_LINE2_KIND, IDC_WMARK_LINE2_TEXT},
                                              {IDC_WMARK_LINE3_KIND, IDC_WMARK_LINE3_TEXT}};

    UINT GetTemplateId() const override;
    ItemHeight ItemHeights() const override { return ItemHeight::SwatchOnceOpen; }
    void OnInitDialog() override;
    void OnCommand(int id, int notification) override;
    INT_PTR HandleMessage(UINT message, WPARAM first, LPARAM second) override;
    const char* HelpTopic(int control) const override;

    // Opening
    void StartWorkingCopy();
    void LayoutForLanguage() const;
    void InitControls();
    void LockPredefined() const;
    void InitOverprint();

    // The state of the controls
    void ShowType() const;
    void EnableTextControls() const;
    void DisableTextControls() const;
    void EnableImageControls() const;
    void DisableImageControls() const;
    void EnableEditImage() const;
    void ShowPatternKind(int radio) const;
    void ShowOverprint() const;
    void RedrawPreview() const;
    void OnPaint() const;

    // OK. Each check tells the user what is wrong.
    void Accept();
    bool CheckName() const;
    bool CheckLines();
    bool CheckImage() const;
    void Refuse(UINT messageId, bool rightToLeft) const;

    // Lists
    void FillCombos();
    void FillLineTypeCombos();
    void FillFontCombo();
    void FillCombo(int id, ComboItems& items, std::span<const Choice> choices, FieldId field,
                   Combo::ItemData data = Combo::ItemData::Value);
    void FillColorCombo();
    void FillPatternCombo();
    void UpdateCalibrationLabels() const;
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void DrawColorItem(const DRAWITEMSTRUCT& item) const;
    void DrawPatternItem(const DRAWITEMSTRUCT& item) const;

    // Commands
    void OnButton(int id);
    void OnSelectionChange(int id);
    void OnEditChange(int id);
    void OnTextEditChange(int edit, FieldId field, LengthRange lengths);
    void OnNameFocus();
    void OnLineKindChange(size_t line);
    void OnFontChange();
    void OnValueChange(int id, const ComboItems& items, FieldId field);
    void OnPatternChange();
    void OnColorChange();
    void OnFooter();
    void OnOverprint();
    void OnStandardPattern();
    void UseGuardPattern();
    void ShowGuardPattern();
    void OnCalibrate();
    void OnType(WatermarkType type);
    bool StoreImagePath();
    void OnBrowse();
    void UseImage(const std::optional<std::wstring>& path, bool updatesEditImage = true);
    void SetOverprint(bool on);
    void TakeChosenOverprint();
    void RestoreOverprint();
    void ForceOutline();
    void NoteChange();
    void ShowChange();

    const SecurityWatermarkRecord& Watermark() const { return m_context.working.Watermark(); }
    bool IsImage() const { return Watermark().type == WatermarkType::Image; }
    bool IsOverprintImposed() const;
    std::wstring ImagePathText() const { return m_entryText.GetText(m_window, IDC_WMARK_IMAGE_PATH); }
    LineEditor Lines();
    ImageCommands Images() const { return {m_window, Driver(), Strings(), m_entryText, ShownLanguage()}; }

    WmarkDlgContext m_context;
    LineValues m_lineValues;
    bool m_colorAllowed = false;
    bool m_overprint = false;  // As the check box shows it, which for the custom tile is not what is stored.
    bool m_tabOnNameFocus = false;
};
