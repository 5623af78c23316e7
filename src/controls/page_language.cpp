#include "controls/page_language.h"

#include "base/windows_version.h"
#include "resource.h"
#include "ui/ui_language.h"

PageTemplate ChooseTemplate(LANGID language, LANGID hostLanguage) {
    const UINT plain = IsWin2000OrLater() ? IDD_PAGE_PLAIN : IDD_PAGE_CLASSIC;
    const UINT western = IsVistaOrLater() ? IDD_PAGE_SEGOE : plain;
    switch (PrimaryLanguage(language)) {
        case Language::Arabic:
        case Language::Farsi: return {IDD_PAGE_RIGHT_TO_LEFT, 1256};
        case Language::Hebrew: return {IDD_PAGE_RIGHT_TO_LEFT, 1255};
        case Language::Bulgarian:
        case Language::Russian: return {plain, 1251};
        case Language::English: return {western, 1252};
        case Language::Japanese: return {IDD_PAGE_JAPANESE, 932};
        case Language::Korean: return {IDD_PAGE_KOREAN, 949};
        case Language::Thai: return {plain, 874};
        case Language::Lithuanian: return {plain, 1257};
        case Language::SimplifiedChinese: return {IDD_PAGE_SIMPLIFIED_CHINESE, 936};
        case Language::TraditionalChinese: return {IDD_PAGE_TRADITIONAL_CHINESE, 950};
        default: return {IsWesternLanguage(hostLanguage) ? western : plain, 1252};
    }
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
