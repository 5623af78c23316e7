#include "dialogs/swatch.h"
#include "dialogs/watermark_dialog.h"
#include "formats/text.h"
#include "module/patterns.h"

namespace {

constexpr Choice kStyleChoices[] = {{IDS_STYLE_REGULAR, FontStyle::Regular},
                                    {IDS_STYLE_ITALIC, FontStyle::Italic},
                                    {IDS_STYLE_BOLD, FontStyle::Bold},
                                    {IDS_STYLE_BOLD_ITALIC, FontStyle::BoldItalic}};
constexpr Choice kFooterChoices[] = {{IDS_FOOTER_LEFT, Alignment::Left},
                                     {IDS_FOOTER_CENTER, Alignment::Center},
                                     {IDS_FOOTER_RIGHT, Alignment::Right}};

// Right to left, a wide host ends the text at its point; an ANSI host starts it there.
constexpr ComboItemPlaces kItemPlaces{.unitPadding = 1,
                                      .pictureUnits = 1,
                                      .textUnits = 2,
                                      .mirrored = {40, TA_RIGHT | TA_RTLREADING, ETO_RTLREADING},
                                      .mirroredAnsi = {27, 0, ETO_RTLREADING}};

// In pixels; 0 leaves the list as wide as it is.
int LineKindDropWidth(Language language) {
    switch (language) {
        case Language::Spanish:
        case Language::Vietnamese: return 150;
        case Language::Dutch: return 160;
        case Language::French: return 170;
        case Language::Bulgarian:
        case Language::Polish: return 180;
        default: return 0;
    }
}

int FontDropWidth(Language language) {
    switch (language) {
        case Language::Dutch:
        case Language::Portuguese: return 170;
        case Language::Spanish: return 190;
        default: return 0;
    }
}

}  // namespace

void CSecurityWmarkPropertiesDlg::FillCombos() {
    FillLineTypeCombos();
    FillFontCombo();
    FillCombo(IDC_WMARK_SIZE, m_context.sizes, kSizeChoices, FieldId::Size);
    FillCombo(IDC_WMARK_ANGLE, m_context.angles, kAngleChoices, FieldId::Angle);
    FillCombo(IDC_WMARK_STYLE, m_context.styles, kStyleChoices, FieldId::Style, Combo::ItemData::Index);
    FillCombo(IDC_WMARK_FOOTER_POSITION, m_context.footerPositions, kFooterChoices, FieldId::FooterAlignment);
    FillColorCombo();
    FillPatternCombo();
}

void CSecurityWmarkPropertiesDlg::FillLineTypeCombos() {
    LoadItems(m_context.lineTypes, Strings(), kLineKindChoices);
    const int dropWidth = LineKindDropWidth(PrimaryLanguage(ShownLanguage()));
    for (const LineControls& line : kLines) {
        const Combo combo = ComboOf(line.kindCombo);
        if (!combo.Fill(m_context.lineTypes)) return;
        if (dropWidth) combo.SetDroppedWidth(dropWidth);
    }
    // A line that is not the user's text takes the value of its kind; one of no kind only shows none. A kind
    // that the list does not offer has no value, and its line shows its own text.
    for (size_t line = 0; line < kWatermarkLines; ++line) {
        const InfoItemKind kind = Watermark().lineKinds[line];
        if (HasLineValue(kind)) {
            m_context.working.Set(kLineTextFields[line], m_lineValues.ValueOf(Lines(), kind));
        } else if (kind == InfoItemKind::None) {
            m_context.working.Repair(kLineTextFields[line], std::wstring_view());
        }
    }
    m_lineValues.ShowLines(Lines(), kLines);
}

LineEditor CSecurityWmarkPropertiesDlg::Lines() {
    return {m_window, m_entryText, Strings(), &m_context.working, !m_initialising, true};
}

void CSecurityWmarkPropertiesDlg::FillFontCombo() {
    constexpr int kScrollableWidth = 280;
    const Combo combo = ComboOf(IDC_WMARK_FONT);
    m_context.fonts.Load(m_window);
    if (!m_context.fonts.Fill(combo)) return;

    combo.SetComboDroppedWidth();
    if (const int width = FontDropWidth(PrimaryLanguage(ShownLanguage()))) combo.SetDroppedWidth(width);
    SendMessageW(combo.Window(), CB_SETHORIZONTALEXTENT, kScrollableWidth, 0);

    const std::string_view face = FieldText(Watermark().face);
    m_context.fonts.SelectFontByName(combo, face, GetResString(LocalFaceId(ShownLanguage(), face)));
}

// A stored value that the list lacks leaves the box without a selection, and stays stored. Entry i of the
// box is item i of the list, whichever item data it carries.
void CSecurityWmarkPropertiesDlg::FillCombo(int id, ComboItems& items, std::span<const Choice> choices,
                                            FieldId field, Combo::ItemData data) {
    LoadItems(items, Strings(), choices);
    if (!ComboOf(id).Fill(items, data)) return;
    const uint32_t stored = m_context.working.GetNumber(field);
    for (int i = 0; i < items.Count(); ++i) {
        if (items.At(i)->value == stored) return ComboOf(id).Select(i);
    }
}

void CSecurityWmarkPropertiesDlg::FillColorCombo() {
    const Combo combo = ComboOf(IDC_WMARK_COLOR);
    LoadColorItems(m_context.colors, Strings(), m_colorAllowed);
    if (combo.Fill(m_context.colors)) combo.SelectColorByName(FieldText(Watermark().color.name));
    EnableControls(m_window, {IDC_WMARK_COLOR_LABEL, IDC_WMARK_COLOR}, m_colorAllowed);
}

void CSecurityWmarkPropertiesDlg::FillPatternCombo() {
    const Combo combo = ComboOf(IDC_WMARK_PATTERN);
    const PatternOffer offer = PatternOffer::Of(Driver());
    LoadItems(m_context.patterns, Strings(), PatternChoices(offer));
    // The guard pattern is not in the list. It is drawn in place of whichever item is selected. The entry
    // keeps its own pattern: only a pick changes it.
    const Pattern stored = Watermark().pattern;
    if (combo.Fill(m_context.patterns)) {
        combo.SelectValue(stored == Pattern::Guard ? Pattern::Wave : offer.Shown(stored));
    }
}

void CSecurityWmarkPropertiesDlg::UpdateCalibrationLabels() const {
    m_entryText.SetText(m_window, IDC_WMARK_SHADING_VALUE, GetResString(NameId(Watermark().shading)));
    m_entryText.SetText(m_window, IDC_WMARK_CONTRAST_VALUE,
                        GetResString(ContrastNameId(Watermark().contrast)));
}

void CSecurityWmarkPropertiesDlg::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (!NeedsDrawing(item)) return;
    if (item.CtlID == IDC_WMARK_COLOR) DrawColorItem(item);
    if (item.CtlID == IDC_WMARK_PATTERN) DrawPatternItem(item);
}

void CSecurityWmarkPropertiesDlg::DrawColorItem(const DRAWITEMSTRUCT& item) const {
    const UniqueBitmap swatch =
        LoadPicture(m_window, kColorPictures[item.itemData < std::size(kColorPictures) ? item.itemData : 0]);
    DrawComboItem(item, m_entryText, kItemPlaces,
                  {.picture = swatch.Get(), .rightToLeft = IsMirrored(), .grayed = !m_colorAllowed});
}

void CSecurityWmarkPropertiesDlg::DrawPatternItem(const DRAWITEMSTRUCT& item) const {
    const bool isGuard = Watermark().pattern == Pattern::Guard;
    const UniqueBitmap pattern = LoadPatternPicture(
        m_window, &Driver(), isGuard ? Pattern::Guard : static_cast<Pattern>(item.itemData));
    const MarkColor ink = ShownInk(Watermark().color.nameId, UIRecord::Of(Driver()), m_job);
    const UniqueBitmap swatch = PatternSwatch(item.hDC, ink.value, pattern.Get());
    DrawComboItem(item, m_entryText, kItemPlaces,
                  {.picture = swatch.Get(),
                   .rightToLeft = IsMirrored(),
                   .grayed = isGuard,
                   .text = isGuard ? GetResString(IDS_PATTERN_GUARD) : L""});
}
