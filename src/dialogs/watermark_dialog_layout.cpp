/*
 * Shifts and resizes the dialog's controls so that the texts of the shown language fit. Each
 * language has constant tables of steps, and LayoutForLanguage applies them in layers: a general
 * narrowing of the text heading, the steps for the font, the steps for the language, and last the
 * widths of the headings. The steps are relative, so the layers add up, and a control may appear
 * in more than one of them.
 */
#include "base/windows_version.h"
#include "dialogs/watermark_dialog.h"
#include "ui/layout.h"

namespace {

// A heading hides the start of the rule behind it.
constexpr LayoutStep TextHeading(int dx) { return Widen(IDC_WMARK_TEXT_HEADING, dx, 0); }
constexpr LayoutStep PatternHeading(int dx) { return Widen(IDC_WMARK_PATTERN_HEADING, dx, 0); }
constexpr LayoutStep FooterBox(int dx) { return Widen(IDC_WMARK_FOOTER, dx, 0); }
// A wider label can run into the value behind it, so most tables that widen one also indent that
// value.
constexpr LayoutStep ShadingLabel(int dx) { return Widen(IDC_SHADING_LABEL, dx, 0); }
constexpr LayoutStep ContrastLabel(int dx) { return Widen(IDC_TEXT_CONTRAST_LABEL, dx, 0); }

// The left edge alone moves to the right, which leaves room for the label in front.
template <int Control>
constexpr LayoutStep kIndent[] = {Widen(Control, -1, 0), Move(Control, 1, 0)};
// Indent(10) narrows the control by 10 and moves it right by 10, so its right edge stays put. A
// negative amount works the other way: Indent(-10) pulls the left edge 10 to the left and makes
// the control wider.
template <int Control>
constexpr LayoutStep Indent(int dx) {
    return Scaled(kIndent<Control>, dx);
}

constexpr LayoutStep kArabic[] = {Indent<IDC_WMARK_FOOTER>(10)};
constexpr LayoutStep kCatalanAndFinnish[] = {Indent<IDC_WMARK_CONTRAST_VALUE>(15)};
// The label grows by 10, and the five combo boxes all give up the same 10, which keeps their left
// edges in line with each other.
constexpr LayoutStep kGreek[] = {Widen(IDC_WMARK_FONT_LABEL, 10, 0), Indent<IDC_WMARK_LINE1_KIND>(10),
                                 Indent<IDC_WMARK_LINE2_KIND>(10),   Indent<IDC_WMARK_LINE3_KIND>(10),
                                 Indent<IDC_WMARK_FONT>(10),         Indent<IDC_WMARK_STYLE>(10)};
constexpr LayoutStep kSpanish[] = {FooterBox(10)};
// The values grow for the larger font, as their labels have.
constexpr LayoutStep kEastAsian[] = {Widen(IDC_WMARK_SHADING_VALUE, 0, 2),
                                     Widen(IDC_WMARK_CONTRAST_VALUE, 0, 2)};
constexpr LayoutStep kCzechAndHungarian[] = {TextHeading(-10), PatternHeading(-85)};
constexpr LayoutStep kDanishAndSwedish[] = {TextHeading(20), PatternHeading(-45)};
constexpr LayoutStep kGermanAndFrench[] = {TextHeading(40), PatternHeading(-35)};
// The path gives up 20 at its right end and the browse button takes 10 of that on its left, so the
// gap between them grows by 10.
constexpr LayoutStep kGermanFromVista[] = {ShadingLabel(10),
                                           Indent<IDC_WMARK_SHADING_VALUE>(5),
                                           Widen(IDC_WMARK_IMAGE_PATH, -20, 0),
                                           Indent<IDC_WMARK_BROWSE>(-10),
                                           Indent<IDC_WMARK_SIZE>(-10),
                                           Indent<IDC_WMARK_ANGLE>(-10)};
// Two steps on the contrast value add up: its left edge moves 13 to the right, its right edge 1,
// and it loses 12 in width.
constexpr LayoutStep kFrenchFromVista[] = {ContrastLabel(10),
                                           Indent<IDC_WMARK_FOOTER_POSITION>(40),
                                           Indent<IDC_WMARK_CONTRAST_VALUE>(12),
                                           Move(IDC_WMARK_CONTRAST_VALUE, 1, 0),
                                           Indent<IDC_WMARK_SHADING_VALUE>(5),
                                           ShadingLabel(5),
                                           FooterBox(30)};
constexpr LayoutStep kFrenchBeforeVista[] = {ContrastLabel(10), FooterBox(10),
                                             Indent<IDC_WMARK_FOOTER_POSITION>(20),
                                             Indent<IDC_WMARK_CONTRAST_VALUE>(10)};
constexpr LayoutStep kBrazilian[] = {TextHeading(70), PatternHeading(-45)};
constexpr LayoutStep kPortuguese[] = {FooterBox(10), TextHeading(70), PatternHeading(-55)};
constexpr LayoutStep kRussianAnsi[] = {Indent<IDC_WMARK_FOOTER_POSITION>(10), FooterBox(5),
                                       Widen(IDC_WMARK_SHADING_VALUE, 2, 0)};
// The contrast label becomes 20 narrower and 15 taller, and its value takes 15 of the freed width.
// What lies below moves down by the same 15 and the dialog grows by it, so these amounts have to
// change together.
constexpr LayoutStep kVietnamese[] = {PatternHeading(-105),
                                      Widen(IDC_TEXT_CONTRAST_LABEL, -20, 15),
                                      Indent<IDC_WMARK_CONTRAST_VALUE>(-15),
                                      Move(IDC_WMARK_CALIBRATE, 0, 15),
                                      Move(IDC_WMARK_BOTTOM_RULE, 0, 15),
                                      Move(IDOK, 0, 15),
                                      Move(IDCANCEL, 0, 15),
                                      GrowDialog(0, 15)};

// In the other languages the headings are only made to end with their texts, where the rules take over.
struct Headings {
    Language language;
    // Both amounts are changes in width, not widths: Korean's 0 leaves the text heading as the
    // earlier steps made it, and its -80 shortens the pattern heading.
    int text;
    int pattern;
};
// A language whose own table already has heading steps, such as Czech or German, must not get a
// row here, or its headings would be changed twice.
constexpr Headings kHeadings[] = {{Language::Catalan, 15, -60},
                                  {Language::Dutch, -10, -25},
                                  {Language::Finnish, -25, -70},
                                  {Language::Greek, -25, -50},
                                  {Language::Italian, -15, -45},
                                  {Language::Japanese, -25, -65},
                                  {Language::Korean, 0, -80},
                                  {Language::Norwegian, -25, -35},
                                  {Language::Polish, 0, -80},
                                  {Language::Romanian, -25, -50},
                                  {Language::Russian, 0, -55},
                                  {Language::Spanish, 15, -50},
                                  {Language::Thai, -25, -55},
                                  {Language::Turkish, 10, -50},
                                  {Language::SimplifiedChinese, -25, -80},
                                  {Language::TraditionalChinese, -25, -80}};

using Steps = std::span<const LayoutStep>;

// What a language needs on every system.
Steps LanguageSteps(LANGID language) {
    using enum Language;
    // clang-format off
    switch (PrimaryLanguage(language)) {
        case Arabic: return kArabic;
        case Catalan: case Finnish: return kCatalanAndFinnish;
        case Czech: case Hungarian: return kCzechAndHungarian;
        case Danish: case Swedish: return kDanishAndSwedish;
        case German: return kGermanAndFrench;
        // Only French of France has a table. Other kinds of French get no steps here, none from
        // FontSteps and no row in kHeadings.
        case French: return language == kFrenchFrance ? kGermanAndFrench : Steps();
        case Greek: return kGreek;
        case Japanese: case Korean: case SimplifiedChinese: case TraditionalChinese: return kEastAsian;
        // The two arrays differ in length, so one is turned into a span by hand to give both
        // branches a common type.
        case Portuguese: return language == kPortugueseBrazil ? Steps(kBrazilian) : kPortuguese;
        case Spanish: return kSpanish;
        case Vietnamese: return kVietnamese;
        default: return {};
    }
    // clang-format on
}

// What it needs in the font that this Windows and this host give it.
Steps FontSteps(LANGID language, bool ansi) {
    if (language == kFrenchFrance) return IsVistaOrLater() ? Steps(kFrenchFromVista) : kFrenchBeforeVista;
    // German before Vista falls through to the empty result and keeps only its steps from
    // LanguageSteps.
    if (PrimaryLanguage(language) == Language::German && IsVistaOrLater()) return kGermanFromVista;
    if (PrimaryLanguage(language) == Language::Russian && ansi) return kRussianAnsi;
    return {};
}

}  // namespace

// Because the steps are relative, a second run on the same window would shift everything again;
// OnInitDialog calls this once, after the texts and fonts are set.
void CSecurityWmarkPropertiesDlg::LayoutForLanguage() const {
    const LANGID language = ShownLanguage();
    // The Arabic and Hebrew headings keep the width of their template.
    if (!IsArabicOrHebrew(language)) WidenControl(m_window, IDC_WMARK_TEXT_HEADING, -120, 0);
    ApplyLayout(m_window, FontSteps(language, m_text.ansi));
    // Comes on top of the font's steps and does not replace them: German on Vista gets
    // kGermanFromVista and then kGermanAndFrench.
    ApplyLayout(m_window, LanguageSteps(language));
    for (const Headings& row : kHeadings) {
        if (row.language != PrimaryLanguage(language)) continue;
        // At most one row matches, as no language is listed twice. A language without a row or a
        // table ends with the general narrowing alone.
        ApplyLayout(m_window, std::array{TextHeading(row.text), PatternHeading(row.pattern)});
    }
}
