// The editing controls, filled and set from the edited watermark. What the watermark holds and a list does
// not offer is shown as what a job prints for it where the list has that, else as the list's first item,
// and stored as it was unless the user picks another.
#include "controls/security_page.h"

#include <commctrl.h>

#include "formats/text.h"
#include "host/driver_files.h"
#include "host/driver_values.h"
#include "module/colors.h"
#include "ui/controls.h"

void ApiCtrlSetSecurityPkg::InitEditingControls() {
    // A tile once found stays offered while the page lives.
    m_bTileExists = m_bTileExists || HasCustomTile(Driver());
    LoadColorItems(m_colorItems, m_strings.get(), m_bColorOffered);
    FillPrintOntoCombo();
}

void ApiCtrlSetSecurityPkg::RefreshEditingControls() {
    const InternalUpdate update(*this);
    if (!m_pEditSettings) return ClearEditingControls();

    // Every job prints the outline. Overprint stays as the entry has it, since a job prints it so.
    if (Watermark().pattern == Pattern::Guard) m_pEditSettings->Repair(FieldId::Outline, true);
    if (IsOverprintForced()) m_pEditSettings->Repair(FieldId::Overprint, true);
    // Nor does a job print anything of a line whose kind it does not know.
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        if (Watermark().lineKinds[line] > InfoItemKind::Time) {
            m_pEditSettings->Repair(kLineTextFields[line], std::wstring_view());
        }
    }

    FillLineTypeCombos();
    m_lineValues.ShowLines(Lines(), kPageLines);
    ShowName(m_pEditSettings->Name());
    FillFontCombo();
    ShowChoices(IDC_PAGE_FONT_SIZE, kSizeChoices, FieldId::Size);
    ShowAngle();
    ShowBackground();
    CheckControl(Window(), IDC_PAGE_FOOTER, Watermark().footer);
}

void ApiCtrlSetSecurityPkg::ClearEditingControls() const {
    for (const int id : {IDC_PAGE_FONT, IDC_PAGE_FONT_SIZE, IDC_PAGE_PATTERN, IDC_PAGE_COLOR,
                         IDC_PAGE_DENSITY, IDC_PAGE_CONTRAST}) {
        ComboBox(id).Clear();
    }
    for (const LineControls& line : kPageLines) {
        ComboBox(line.kindCombo).Clear();
        m_text.SetText(Window(), line.edit, L"");
    }
    for (const int id : {IDC_PAGE_NAME, IDC_PAGE_ANGLE}) m_text.SetText(Window(), id, L"");
    for (const int id : {IDC_PAGE_GUARD, IDC_PAGE_FOOTER}) CheckControl(Window(), id, false);
}

void ApiCtrlSetSecurityPkg::ShowChoices(int id, std::span<const Choice> choices, FieldId field,
                                        Combo::Refused refused) const {
    ComboItems items;
    LoadItems(items, m_strings.get(), choices);
    ComboBox(id).Fill(items, Combo::ItemData::Value, refused);
    ComboBox(id).SyncComboWithRecord(m_pEditSettings, field);
}

void ApiCtrlSetSecurityPkg::FillLineTypeCombos() const {
    ComboItems kinds;
    LoadItems(kinds, m_strings.get(), kLineKindChoices);
    for (const LineControls& line : kPageLines) ComboBox(line.kindCombo).Fill(kinds);
}

// A face installed while the sheet is open is offered from the next refresh on.
void ApiCtrlSetSecurityPkg::FillFontCombo() {
    m_fonts.Load(Window());
    const Combo faces = ComboBox(IDC_PAGE_FONT);
    if (m_fonts.Fill(faces)) faces.SetComboDroppedWidth(FontDropMargin(m_language));
    const UINT localFaceId = LocalFaceId(Driver().GetUILanguage(), FieldText(Watermark().face));
    m_fonts.Sync(faces, m_pEditSettings, localFaceId ? HostString(Driver(), localFaceId) : L"");
}

void ApiCtrlSetSecurityPkg::FillPatternCombo() const {
    if (Watermark().pattern == Pattern::Guard) {
        ShowChoices(IDC_PAGE_PATTERN, kGuardChoices, FieldId::Pattern);
    } else {
        // The list shows what a job prints, and the entry shows it too; a pattern that the list lacks even
        // so gives way to its first item.
        const PatternOffer offer{.solid = IsSolidPatternOffered(Driver()), .custom = m_bTileExists};
        const Pattern shown = offer.Shown(Watermark().pattern);
        if (shown != Watermark().pattern)
            m_pEditSettings->Repair(FieldId::Pattern, static_cast<uint32_t>(shown));
        ShowChoices(IDC_PAGE_PATTERN, PatternChoices(offer), FieldId::Pattern);
    }
}

// A colour that the list lacks is printed in the ink of its value, and shown so where the list offers that.
void ApiCtrlSetSecurityPkg::FillColorCombo() const {
    const Combo combo = ComboBox(IDC_PAGE_COLOR);
    combo.Fill(m_colorItems, Combo::Refused::Skip);
    if (combo.FindColorName(FieldText(Watermark().color.name)) < 0) {
        const COLORREF ink = PrintedInk(Watermark().color.value).value;
        for (int index = 0; index < combo.Count(); ++index) {
            const RecordColor* const item = m_colorItems.At(static_cast<int>(combo.Data(index)));
            if (!item || item->value != ink) continue;
            m_pEditSettings->Repair(*item);
            break;
        }
    }
    combo.SyncColorName(m_pEditSettings);
}

void ApiCtrlSetSecurityPkg::ShowBackground() const {
    CheckControl(Window(), IDC_PAGE_GUARD, Watermark().pattern == Pattern::Guard);
    FillPatternCombo();
    FillColorCombo();
    ShowChoices(IDC_PAGE_DENSITY, kShadingChoices, FieldId::Shading, Combo::Refused::Skip);
    ShowChoices(IDC_PAGE_CONTRAST, kContrastChoices, FieldId::Contrast, Combo::Refused::Skip);
}

void ApiCtrlSetSecurityPkg::ShowName(std::wstring_view name) {
    const InternalUpdate update(*this);
    m_text.SetText(Window(), IDC_PAGE_NAME, name);
    const LPARAM caret = std::ssize(name) - 1;
    SendMessageW(Control(IDC_PAGE_NAME), EM_SETSEL, caret, caret);
}

void ApiCtrlSetSecurityPkg::ShowAngle() const {
    SetDlgItemInt(Window(), IDC_PAGE_ANGLE, Watermark().angle, TRUE);
    SendMessageW(Control(IDC_PAGE_ANGLE_SPIN), UDM_SETPOS, 0, LOWORD(Watermark().angle));
}
