#include "controls/page_language.h"

#include <optional>

#include "base/windows_version.h"
#include "resource.h"
#include "ui/ui_language.h"

namespace {

UINT PlainTemplate() { return IsWin2000OrLater() ? IDD_PAGE_PLAIN : IDD_PAGE_CLASSIC; }

// None for the languages that share the Latin templates.
std::optional<PageTemplate> TemplateOfItsOwn(LANGID language) {
    const UINT plain = PlainTemplate();
    switch (PrimaryLanguage(language)) {
        case Language::Arabic:
        case Language::Farsi: return PageTemplate{IDD_PAGE_RIGHT_TO_LEFT, 1256};
        case Language::Hebrew: return PageTemplate{IDD_PAGE_RIGHT_TO_LEFT, 1255};
        case Language::Bulgarian:
        case Language::Russian: return PageTemplate{plain, 1251};
        case Language::English: return PageTemplate{IsVistaOrLater() ? IDD_PAGE_SEGOE : plain, 1252};
        case Language::Japanese: return PageTemplate{IDD_PAGE_JAPANESE, 932};
        case Language::Korean: return PageTemplate{IDD_PAGE_KOREAN, 949};
        case Language::Thai: return PageTemplate{plain, 874};
        case Language::Lithuanian: return PageTemplate{plain, 1257};
        case Language::SimplifiedChinese: return PageTemplate{IDD_PAGE_SIMPLIFIED_CHINESE, 936};
        case Language::TraditionalChinese: return PageTemplate{IDD_PAGE_TRADITIONAL_CHINESE, 950};
        default: return std::nullopt;
    }
}

}  // namespace

PageTemplate ChooseTemplate(LANGID language, LANGID hostLanguage) {
    if (const auto own = TemplateOfItsOwn(language)) return *own;
    const bool segoe = IsVistaOrLater() && IsWesternLanguage(hostLanguage);
    return {segoe ? UINT{IDD_PAGE_SEGOE} : PlainTemplate(), 1252};
}

AccessKeys AccessKeysFor(LANGID language) {
    switch (PrimaryLanguage(language)) {
        case Language::Bulgarian: return {'K', 'R', 'U'};
        case Language::Czech: return {'P', 'D', 'U'};
        case Language::Danish: return {'T', 'S', 'R'};
        case Language::German: return {'H', 'L', 'B'};
        case Language::Spanish: return {'G', 'L', 'E'};
        case Language::Finnish: return {'L', 'I', 'M'};
        case Language::French: return {'J', 'S', 'M'};
        case Language::Hungarian: return {'H', 'T', 'S'};
        case Language::Italian: return {'G', 'E', 'M'};
        case Language::Dutch: return {'T', 'V', 'B'};
        case Language::Norwegian: return {'L', 'S', 'R'};
        case Language::Polish: return {'D', 'U', 'E'};
        case Language::Portuguese: return {'A', 'X', 'E'};
        case Language::Romanian: return {'D', 'T', 'E'};
        case Language::Russian: return {'L', 'E', 'G'};
        case Language::Swedish: return {'L', 'T', 'R'};
        case Language::Turkish: return {'E', 'S', 'D'};
        case Language::Lithuanian: return {'P', 'T', 'S'};
        default: return {'A', 'D', 'E'};
    }
}

// From Windows 6 on, the host's own language decides between the Latin templates and between the Latin
// faces, and what is set up next goes by the language that made those choices.
LANGID SetUpLanguage(LANGID language, LANGID hostLanguage, bool makesFont) {
    if (!IsVistaOrLater()) return language;
    const bool latinTemplate = !TemplateOfItsOwn(language);
    const bool latinFace =
        makesFont && PrimaryLanguage(hostLanguage) != Language::English && !FindEastAsianFont(hostLanguage);
    return latinTemplate || latinFace ? hostLanguage : language;
}

int LockButtonShift(LANGID language) {
    switch (PrimaryLanguage(language)) {
        case Language::Arabic:
        case Language::Hebrew: return -80;
        case Language::Russian: return -30;
        case Language::Greek:
        case Language::Finnish:
        case Language::French:
        case Language::Korean:
        case Language::Dutch: return -20;
        case Language::Spanish:
        case Language::Portuguese: return -10;
        default: return 0;
    }
}
