/*
 * Draws pages of a fixed sample report: a header, a chapter's text and a bar chart.
 * DrawDocumentPage picks the chapter by page number and calls PageLayout's steps in their order on
 * paper. Each step before the chart takes its room from the top of the free area, and the chart
 * uses what is left. All lengths scale with the place, so a reduced page looks like a small copy
 * of the full one.
 */
#include "driver/sample_document.h"

#include <cmath>

namespace standin {
namespace {

struct Chapter {
    const wchar_t* heading;
    const wchar_t* text;
    const wchar_t* chartTitle;
    // One for each month that the chart names, as a percentage of the full bar height.
    int figures[6];  // Up to 100.
};

constexpr Chapter kChapters[] = {
    {L"The quarter in brief",
     L"Orders rose for the third quarter running, and for the first time the workshop shipped more lanterns "
     L"than it took orders for. The waiting list, eleven weeks long in the spring, now stands at four. Most "
     L"of the growth came from harbours and marinas, which replace their lights in the calm months.\n\n"
     L"Costs kept pace. Brass is dearer than a year ago, but the new lathe wastes a fifth less of it, and "
     L"the "
     L"glassworks has agreed to hold its prices until the end of next year in return for a standing "
     L"order.\n\n"
     L"The board is asked to note these results and to keep them to itself until the annual meeting. The "
     L"figures have not been audited, and two large customers have yet to confirm their autumn deliveries.",
     L"Lanterns shipped, in hundreds",
     {48, 55, 61, 74, 82, 95}},
    {L"The workshop",
     L"The move to the old ropery is complete. The long hall lets a lantern travel in one straight line from "
     L"casting to packing, where it used to cross the yard three times. No working day was lost to the "
     L"move, thanks to a weekend that nobody wishes to repeat.\n\n"
     L"Four apprentices began in May. Each spends a month at every bench before choosing one, and the "
     L"polishers, who expected to be chosen last, have won two of them already.\n\n"
     L"Returns fell again. Nearly all that remain are for a seal that hardens in frost; a softer one has "
     L"spent the summer in a fishmonger's cold room and shows no sign of wear.",
     L"Returns for every thousand shipped",
     {88, 79, 64, 52, 41, 33}},
    {L"The year ahead",
     L"A lantern that charges by day and needs no cable will be shown at the winter boat fair. Twelve trial "
     L"pieces stand on breakwaters along the coast, and eleven have lit every night since they were put up. "
     L"The twelfth has a gull's nest on it.\n\n"
     L"We propose to sell abroad through agents and not to open offices of our own. Talks with two chandlers "
     L"are well advanced, and their terms are set out in a separate paper.\n\n"
     L"Neither plan needs new borrowing. Both depend on our competitors hearing nothing before the fair, so "
     L"please return this copy to the secretary when the meeting ends.",
     L"Expected orders, in hundreds",
     {58, 63, 72, 70, 86, 98}},
};

// Lengths are in units of which an A4 page is about 500 wide and 720 high.
class PageLayout {
public:
    // The unit comes from the geometric mean of width and height: 500 x 720 gives 600 / 600 = 1,
    // and 1000 x 1440 gives 2. Places of equal area therefore get equal type, whatever their
    // shape.
    PageLayout(Stencil& sheet, const RECT& place)
        : m_sheet(sheet),
          m_unit(std::sqrt(static_cast<double>(place.right - place.left) * (place.bottom - place.top)) / 600),
          m_free(place) {
        // The margins: 44 units at each side, 40 at the top and bottom.
        InflateRect(&m_free, -Units(44), -Units(40));
    }

    void AddHeader(int number) {
        const POINT left{m_free.left, m_free.top + Units(8)};
        m_sheet.Write(L"Harbour Lantern Works: Quarterly Report", Sans(9), left);
        m_sheet.Write(L"Page " + std::to_wstring(number), Sans(9), {m_free.right, left.y}, Alignment::Right);
        m_sheet.Fill({m_free.left, left.y + Units(6), m_free.right, left.y + Units(7)});
        m_free.top += Units(24);
    }

    // The space above grows with the type size. A heading of size 24 takes 36 units above and 16
    // below, one of size 13 takes 25 and 16.
    void AddHeading(std::wstring_view text, int size) {
        m_free.top += Units(size + 12);
        m_sheet.Write(text, Sans(size, StyleCode::Bold), {m_free.left, m_free.top});
        m_free.top += Units(16);
    }

    void AddText(const wchar_t* text) {
        // Declared before the selection so that it is destroyed after it: a font must not be
        // deleted while a device context still has it selected.
        const UniqueFont font = Font{"Times New Roman", Units(15)}.Create();
        const SelectedObject selection(m_sheet.Context(), font.Get());
        // DrawTextW returns the height of the wrapped text, which is how far the free area moves
        // down. Text that does not fit is clipped at its bottom.
        m_free.top += DrawTextW(m_sheet.Context(), text, -1, &m_free, DT_WORDBREAK) + Units(16);
    }

    // Needs at least one figure, because the width is divided by their count, and at most six,
    // because each takes a month's name.
    void AddChart(std::span<const int> figures) {
        // The base line lies 240 units down, or higher where less room is left, with 14 units kept
        // below it for the months.
        const int base = m_free.top + std::min<int>(m_free.bottom - m_free.top - Units(14), Units(240));
        // Another 14 units stay free at the top for the number above a full bar. With all 240
        // units available, 226 remain for 100 percent.
        const int height = base - m_free.top - Units(14);
        const int step = (m_free.right - m_free.left) / static_cast<int>(figures.size());
        constexpr const wchar_t* kMonths[] = {L"January", L"February", L"March", L"April", L"May", L"June"};
        for (int i = 0; i < std::ssize(figures); ++i) {
            const int center = m_free.left + i * step + step / 2;
            // A bar fills the middle half of its step and grows upwards from the base. With steps
            // of 100 dots from x = 0, the second bar runs from 125 to 175, and a figure of 50
            // reaches half the height.
            const RECT bar{center - step / 4, base - height * figures[i] / 100, center + step / 4, base};
            m_sheet.Frame(bar, Units(1));
            m_sheet.Write(std::to_wstring(figures[i]), Sans(10), {center, bar.top - Units(5)},
                          Alignment::Center);
            m_sheet.Write(kMonths[i], Sans(10), {center, base + Units(14)}, Alignment::Center);
        }
        m_sheet.Fill({m_free.left, base, m_free.right, base + Units(1)});
    }

private:
    // Cuts off fractions: 15 units of 0.9 dots are 13 dots.
    int Units(int count) const { return static_cast<int>(count * m_unit); }
    Font Sans(int size, StyleCode style = StyleCode::Regular) const { return {"Arial", Units(size), style}; }

    Stencil& m_sheet;
    double m_unit;
    // What is still empty. Only its top moves once the margins are set.
    RECT m_free;
};

}  // namespace

void DrawDocumentPage(Stencil& sheet, const RECT& place, int number) {
    // The chapters repeat, so page 4 has the text of page 1 under its own page number.
    const Chapter& chapter = kChapters[(number - 1) % std::size(kChapters)];
    PageLayout page(sheet, place);
    page.AddHeader(number);
    page.AddHeading(chapter.heading, 24);
    page.AddText(chapter.text);
    page.AddHeading(chapter.chartTitle, 13);
    page.AddChart(chapter.figures);
}

}  // namespace standin
