/*
 * Examines painted pictures pixel by pixel and checks that repainting gives back its GDI objects.
 * The picture helpers share one walk over the pixels, row by row, and the gallery uses their
 * comparison to show that neighbours differ. The leak check combines a ledger of the modules'
 * calls with a count of the process's live objects.
 */
#include "dialogs/preview_fixture.h"

#include "driver/gdi_ledger.h"

using standin::Picture;

namespace {

template <class Visit>
void ForEachPixel(const Picture& picture, Visit visit) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) visit(x, y, picture.At(x, y));
    }
}

// GetGuiResources answers 0 under Wine, which however takes a bare position in its table as a handle.
int LiveGdiObjects() {
    int count = 0;
    for (uintptr_t index = 1; index <= 0xFFFF; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
    }
    return count;
}

}  // namespace

std::map<COLORREF, int> ColorsOf(const Picture& picture) {
    std::map<COLORREF, int> colors;
    ForEachPixel(picture, [&](int, int, COLORREF color) { ++colors[color]; });
    return colors;
}

RECT BoundsOf(const Picture& picture, COLORREF wanted) {
    RECT bounds{};
    ForEachPixel(picture, [&](int x, int y, COLORREF color) {
        const RECT pixel{x, y, x + 1, y + 1};
        // UnionRect ignores an empty rectangle, so the first match sets the bounds, and a colour
        // that does not occur leaves them empty.
        if (color == wanted) UnionRect(&bounds, &bounds, &pixel);
    });
    return bounds;
}

bool LookAlike(const Picture& a, const Picture& b) {
    bool alike = true;
    // Walks over a alone, so b should be at least as large.
    ForEachPixel(a, [&](int x, int y, COLORREF color) { alike = alike && color == b.At(x, y); });
    return alike;
}

void SaveDistinctPictures(const std::vector<Picture>& pictures, const std::wstring& name) {
    constexpr int kColumns = 4;
    constexpr int kGap = 8;
    const SIZE cell{pictures.front().Width() + kGap, pictures.front().Height() + kGap};
    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: five pictures give (5 + 3) / 4 = 2 rows. The cell takes its size from
    // the first picture, so the list must not be empty.
    const Picture gallery(kColumns * cell.cx, (count + kColumns - 1) / kColumns * cell.cy);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(i == 0 || !LookAlike(pictures[i - 1], pictures[i])) << i;
        BitBlt(gallery.Context(), i % kColumns * cell.cx, i / kColumns * cell.cy, pictures[i].Width(),
               pictures[i].Height(), pictures[i].Context(), 0, 0, SRCCOPY);
    }
    SaveScreenshot(gallery, name);
}

void ExpectNoGdiLeak(const standin::Modules& modules, const std::function<void(int turn)>& repaint) {
    // Windows makes a few objects of its own on first use.
    for (int turn = 0; turn < 20; ++turn) repaint(turn);
    const int before = LiveGdiObjects();
    {
        const standin::GdiLedger ledger(modules);
        for (int turn = 0; turn < 1000; ++turn) repaint(turn);
        // More than one object for each turn on average, so a repaint that made none can't pass.
        EXPECT_GT(ledger.Created(), 1000u);
        EXPECT_EQ(ledger.Deleted(), ledger.Created());
        EXPECT_EQ(ledger.Left(), 0u);
    }
    const UniqueBrush proofOfCounting(CreateSolidBrush(0));
    // One brush must raise the count by one, which also proves that LiveGdiObjects notices a
    // leftover.
    EXPECT_EQ(LiveGdiObjects(), before + 1);
}
