// The room that each language's texts need on the page, in pixels. The host chooses one of three tables.
#include <initializer_list>

#include "controls/page_language.h"
#include "host/records.h"
#include "resource.h"
#include "ui/layout.h"

namespace {

constexpr LayoutStep kLines[] = {
    Widen(IDC_PAGE_LINE_KIND_1, 1, 0), Move(IDC_PAGE_LINE_TEXT_1, 1, 0), Widen(IDC_PAGE_LINE_TEXT_1, -1, 0),
    Widen(IDC_PAGE_LINE_KIND_2, 1, 0), Move(IDC_PAGE_LINE_TEXT_2, 1, 0), Widen(IDC_PAGE_LINE_TEXT_2, -1, 0),
    Widen(IDC_PAGE_LINE_KIND_3, 1, 0), Move(IDC_PAGE_LINE_TEXT_3, 1, 0), Widen(IDC_PAGE_LINE_TEXT_3, -1, 0)};
constexpr LayoutStep kPatterns[] = {Widen(IDC_PAGE_PATTERN, 1, 0),     Widen(IDC_PAGE_COLOR, 1, 0),
                                    Widen(IDC_PAGE_DENSITY, 1, 0),     Widen(IDC_PAGE_CONTRAST, 1, 0),
                                    Move(IDC_PAGE_COLOR, 1, 0),        Move(IDC_PAGE_CONTRAST, 1, 0),
                                    Move(IDC_PAGE_COLOR_LABEL, 1, 0),  Move(IDC_PAGE_CONTRAST_LABEL, 1, 0),
                                    Move(IDC_PAGE_CONTRAST_ICON, 1, 0)};
constexpr LayoutStep kFooter[] = {Widen(IDC_PAGE_FOOTER, 1, 0), Move(IDC_PAGE_ALIGN_TOOLBAR, 1, 0)};
constexpr LayoutStep kDrops[] = {DropWidth(IDC_PAGE_LINE_KIND_1, 1), DropWidth(IDC_PAGE_LINE_KIND_2, 1),
                                 DropWidth(IDC_PAGE_LINE_KIND_3, 1)};
constexpr LayoutStep kLowerBoxes[] = {Move(IDC_PAGE_FRONT_COVER, 0, 1), Move(IDC_PAGE_FOOTER, 0, 1),
                                      Move(IDC_PAGE_ALIGN_TOOLBAR, 0, 1), Move(IDC_PAGE_OVERPRINT, 0, 1)};

// The line kinds grow at the expense of the line texts.
constexpr LayoutStep Lines(int dx) { return Scaled(kLines, dx); }
constexpr LayoutStep Patterns(int dx) { return Scaled(kPatterns, dx); }
constexpr LayoutStep Footer(int dx) { return Scaled(kFooter, dx); }
constexpr LayoutStep Drops(int width) { return Scaled(kDrops, width); }
constexpr LayoutStep LowerBoxes(int dy) { return Scaled(kLowerBoxes, dy); }
constexpr LayoutStep Sample(int dx) { return Widen(IDC_PAGE_PRINT_SAMPLE, dx, 0); }
constexpr LayoutStep PrintOnto(int dx) { return Widen(IDC_PAGE_PRINT_ONTO, dx, 0); }
constexpr LayoutStep PrintOntoDrop(int width) { return DropWidth(IDC_PAGE_PRINT_ONTO, width); }
constexpr LayoutStep Range(int dx) { return Widen(IDC_PAGE_RANGE, dx, 0); }

// A row is for a whole language, or for one LANGID. The first that fits is taken.
struct Row {
    struct Audience {
        constexpr Audience(Language language) : id(static_cast<LANGID>(language)), mask(0xFF) {}
        constexpr Audience(LANGID exactly) : id(exactly), mask(0xFFFF) {}

        bool Includes(LANGID language) const { return (language & mask) == id; }

        LANGID id;
        LANGID mask;
    } audience;
    std::initializer_list<LayoutStep> steps;
};

constexpr Row kUsualRows[] = {
    {Language::Catalan, {Lines(5), PrintOnto(33), Range(33), PrintOntoDrop(130), Patterns(15), Footer(80)}},
    {Language::Czech,
     {Lines(30), Sample(10), Footer(50), Widen(IDC_PAGE_FONT_SIZE, 10, 0), Move(IDC_PAGE_FONT_SIZE, -10, 0),
      Widen(IDC_PAGE_FONT, -10, 0)}},
    {Language::Danish, {Lines(10), Footer(20), Patterns(10), Sample(10)}},
    {Language::German, {Lines(20), Footer(40), PrintOnto(45), Range(45)}},
    {Language::Greek,
     {Lines(30), Patterns(15), DropWidth(IDC_PAGE_COLOR, 100), PrintOnto(80), Range(60), Sample(40),
      Footer(65)}},
    {Language::Spanish,
     {Lines(30), Patterns(25), Footer(80), PrintOnto(63), Range(38), Drops(160), Sample(40)}},
    {Language::Finnish, {Lines(15), Footer(45), PrintOnto(20), Range(20)}},
    {Language::French,
     {Lines(30), Patterns(25), Drops(160), PrintOntoDrop(250), Sample(40), Footer(80), PrintOnto(60),
      Range(60)}},
    {Language::Italian, {Lines(30), Patterns(15), Sample(30), PrintOnto(20), Range(20), Footer(75)}},
    {Language::Dutch, {Drops(160), Patterns(10), PrintOnto(48), Range(48), Footer(50), Sample(10)}},
    {Language::Norwegian, {Lines(20), Patterns(25), Footer(40), PrintOnto(40), Range(40)}},
    {Language::Polish,
     {Lines(30), Drops(160), PrintOntoDrop(250), Patterns(15), PrintOnto(50), Range(50), Footer(30)}},
    {kPortuguesePortugal,
     {Lines(30), PrintOnto(63), Range(38), Patterns(25), Footer(50), Widen(IDC_PAGE_FOOTER, 0, 15),
      Move(IDC_PAGE_OVERPRINT, 0, 8), Move(IDC_PAGE_BOTTOM_RULE, 0, 8)}},
    {Language::Portuguese, {Lines(30), PrintOnto(63), Range(38), Patterns(15), Footer(50), Sample(30)}},
    {Language::Romanian, {Lines(25), Patterns(15), Sample(20), PrintOnto(63), Range(38), Footer(30)}},
    {Language::Russian,
     {Lines(30), Patterns(15), Footer(50), LowerBoxes(5), Move(IDC_PAGE_BOTTOM_RULE, 0, 5), PrintOnto(30),
      Range(30), DropWidth(IDC_PAGE_FONT_SIZE, 60)}},
    {Language::Thai, {Move(IDC_PAGE_GUARD, 0, -10), Widen(IDC_PAGE_GUARD, 25, 15), Footer(80), Patterns(25)}},
    {Language::Turkish, {Patterns(25), Footer(40)}},
    {Language::Vietnamese, {Patterns(15), Footer(50), Drops(160), PrintOntoDrop(250)}},
};

constexpr Row kRelayoutRows[] = {
    {Language::Catalan, {Footer(20)}},
    {Language::Danish, {Footer(10)}},
    {Language::Spanish, {Footer(10)}},
    {Language::Norwegian, {Footer(10)}},
    {Language::Swedish, {Footer(10)}},
    {Language::Hungarian, {Footer(50)}},
    {kPortuguesePortugal, {Widen(IDC_PAGE_FOOTER, 0, 8)}},
    {Language::Russian, {Widen(IDC_PAGE_FOOTER, 0, 8)}},
    {Language::Thai, {Move(IDC_PAGE_GUARD, 0, -10), Widen(IDC_PAGE_GUARD, 25, 15), Footer(70)}},
};

constexpr Row kSecondRelayoutRows[] = {
    {Language::Spanish, {Widen(IDC_PAGE_RANGE_HINT, 0, 15), LowerBoxes(10)}},
    {Language::French, {Drops(200), PrintOntoDrop(250)}},
    {Language::Hungarian, {Footer(40)}},
    {Language::Korean,
     {Widen(IDC_PAGE_NEW, 20, 0), Move(IDC_PAGE_NEW, -40, 0), Widen(IDC_PAGE_DELETE, 20, 0),
      Move(IDC_PAGE_DELETE, -20, 0), Footer(10)}},
    {kPortuguesePortugal, {Widen(IDC_PAGE_FOOTER, 0, 14), Move(IDC_PAGE_OVERPRINT, 0, 10)}},
    {Language::Thai,
     {Move(IDC_PAGE_GUARD, 0, -10), Widen(IDC_PAGE_GUARD, 25, 5), Footer(40),
      Move(IDC_PAGE_ALIGN_TOOLBAR, 0, 5)}},
};

std::span<const Row> TableFor(CApiDriverObject& driver) {
    if (driver.NeedsRelayout()) return kRelayoutRows;
    if (driver.NeedsRelayout2()) return kSecondRelayoutRows;
    return kUsualRows;
}

}  // namespace

void MakeRoomBesideFooterToolbar(HWND page, LANGID language) {
    // The Russian label beside it takes two lines.
    constexpr LayoutStep kRussian[] = {Move(IDC_PAGE_FRONT_COVER, 0, -10), Move(IDC_PAGE_FOOTER, 0, -10),
                                       Widen(IDC_PAGE_FOOTER, 0, 10)};
    if (PrimaryLanguage(language) == Language::Russian) ApplyLayout(page, kRussian);
}

void RelayoutForLanguage(HWND page, CApiDriverObject& driver) {
    if (!UIRecord::Of(driver).Exists()) return;
    const LANGID language = UiLanguage(driver);
    for (const Row& row : TableFor(driver)) {
        if (row.audience.Includes(language)) return ApplyLayout(page, row.steps);
    }
}
