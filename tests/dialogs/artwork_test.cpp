// The module's own pictures as the lists, the toolbars and the previews load them from its resources.
#include <cstring>

#include "dialogs/pictures.h"
#include "dialogs/preview_fixture.h"
#include "module/colors.h"
#include "resource.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

struct Shape {
    UINT id;
    int width;
    int height;
    int bits;  // 0 where any depth will do.
};

constexpr COLORREF kToolbarGlyph = RGB(76, 76, 76);

// HeaderOf and PngSizeOf read the raw resource, so they see the size and depth before anything is
// loaded. PictureOf goes through the module's LoadPicture and DrawPicture, so the colour tests
// judge what these produce.
class Artwork : public DialogTest {
protected:
    // The resource's header, as the file has it.
    BITMAPINFOHEADER HeaderOf(UINT id) const {
        // A bitmap resource starts straight at its BITMAPINFOHEADER, without the file header of a
        // .bmp. A missing or short resource leaves the header zeroed, which then fails the size
        // check instead of being read past its end.
        const ByteView file = Resource(id, reinterpret_cast<const wchar_t*>(RT_BITMAP));
        BITMAPINFOHEADER header{};
        if (file.size() >= sizeof header) std::memcpy(&header, file.data(), sizeof header);
        return header;
    }
    SIZE PngSizeOf(UINT id) const {
        const ByteView file = Resource(id, L"PNGS");
        // A PNG has 8 bytes of signature, then the first chunk's 4 bytes of length and 4 of type,
        // so the width is at 16, the height at 20, and both end at 24.
        constexpr size_t kHeaderEnd = 24;
        if (file.size() < kHeaderEnd) return {};
        const auto number = [&](size_t at) {
            // PNG numbers have their high byte first: 00 00 00 18 gives 24.
            return static_cast<LONG>(file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3]);
        };
        return {number(16), number(20)};
    }
    standin::Picture PictureOf(UINT id) const {
        const BITMAPINFOHEADER header = HeaderOf(id);
        // The target has the header's own size, so a count of 256 means every pixel of a 16 by 16
        // bitmap.
        standin::Picture picture(header.biWidth, header.biHeight);
        DrawPicture(picture.Context(), {0, 0, header.biWidth, header.biHeight},
                    LoadPicture(owner.Get(), id).Get());
        // GDI may hold drawing calls back in a batch; this completes them before the pixels are
        // read.
        GdiFlush();
        return picture;
    }

private:
    ByteView Resource(UINT id, const wchar_t* type) const {
        // Looks in the plugin's module, not in the test program. The view points into the loaded
        // module, so nothing has to be freed, and it is empty when the resource is not found.
        const HRSRC place = FindResourceW(plugin.Module(), MAKEINTRESOURCEW(id), type);
        const HGLOBAL loaded = place ? LoadResource(plugin.Module(), place) : nullptr;
        if (!loaded) return {};
        return {static_cast<const uint8_t*>(LockResource(loaded)), SizeofResource(plugin.Module(), place)};
    }
};

TEST_F(Artwork, EachBitmapHasItsSizeAndDepth) {
    std::vector<Shape> shapes = {
        {IDB_PATTERN_GUARD, 16, 16, 24},
        {IDB_PATTERN_CUSTOM, 16, 16, 24},
        {IDB_SWATCH_BLACK, 16, 16, 4},
        {IDB_SWATCH_CYAN, 16, 16, 0},
        {IDB_SWATCH_MAGENTA, 16, 16, 0},
        {IDB_SWATCH_YELLOW, 16, 16, 0},
        {IDB_BOLD, 16, 16, 8},
        {IDB_ITALIC, 16, 16, 8},
        {IDB_FOOTER_LEFT, 14, 14, 8},
        {IDB_FOOTER_CENTER, 14, 14, 8},
        {IDB_FOOTER_RIGHT, 14, 14, 8},
        {IDB_CHECK_MASK, 14, 14, 1},
        {IDB_CHECK_OFF, 14, 14, 0},
        {IDB_CHECK_ON, 14, 14, 0},
        {IDB_CHECK_OFF_DISABLED, 14, 14, 0},
        {IDB_CHECK_ON_DISABLED, 14, 14, 0},
        {IDB_DOTS_COARSE, 16, 16, 0},
        {IDB_DOTS_FINE, 16, 16, 0},
        {IDB_MODE_FAST, 16, 16, 0},
        {IDB_MODE_UPPER_RIGHT, 16, 16, 0},
        {IDB_MODE_PRESENTATION, 16, 16, 0},
        {IDB_MODE_VERIFY, 16, 16, 0},
        {IDB_SHEET_YELLOW_LANDSCAPE, 121, 93, 24},
        {IDB_SHEET_YELLOW_PORTRAIT, 121, 156, 24},
    };
    // Stops before Solid, which the colour test below leaves out as well.
    for (int pattern = 0; pattern < static_cast<int>(Pattern::Solid); ++pattern) {
        shapes.push_back({PatternBitmapId(static_cast<Pattern>(pattern)), 16, 16, 24});
    }
    // Yellow has no part in this loop: the contrast glyphs are checked for black, cyan and magenta
    // only.
    for (uint32_t contrast = 0; contrast < kContrastLevels; ++contrast) {
        for (const MarkColor ink : {kBlack, kCyan, kMagenta}) {
            shapes.push_back({ContrastGlyphId(ink, contrast), 16, 16, 24});
        }
    }
    // The first pair is spelled out because it fixes the element type for the braced ones after
    // it.
    for (const auto& [landscape, portrait] :
         {std::pair(IDB_SHEET_BLACK_LANDSCAPE, IDB_SHEET_BLACK_PORTRAIT),
          {IDB_SHEET_CYAN_LANDSCAPE, IDB_SHEET_CYAN_PORTRAIT},
          {IDB_SHEET_MAGENTA_LANDSCAPE, IDB_SHEET_MAGENTA_PORTRAIT},
          {IDB_MARK_FAST_LANDSCAPE, IDB_MARK_FAST_PORTRAIT},
          {IDB_MARK_UPPER_RIGHT_LANDSCAPE, IDB_MARK_UPPER_RIGHT_PORTRAIT},
          {IDB_MARK_PRESENTATION_LANDSCAPE, IDB_MARK_PRESENTATION_PORTRAIT},
          {IDB_MARK_VERIFY_LANDSCAPE, IDB_MARK_VERIFY_PORTRAIT}}) {
        shapes.push_back({static_cast<UINT>(landscape), 193, 149, 24});
        shapes.push_back({static_cast<UINT>(portrait), 128, 166, 24});
    }
    for (const Shape& shape : shapes) {
        const BITMAPINFOHEADER header = HeaderOf(shape.id);
        // A missing bitmap shows up here as 0 by 0 with its id, and the loop still goes on to the
        // others.
        EXPECT_EQ(std::tuple(header.biWidth, header.biHeight), std::tuple(shape.width, shape.height))
            << shape.id;
        if (shape.bits) {
            EXPECT_EQ(header.biBitCount, shape.bits) << shape.id;
        }
    }

    const std::pair<UINT, LONG> kIcons[] = {
        {IDP_LOCK, 24}, {IDP_ANGLE, 20}, {IDP_CONTRAST, 24}, {IDP_DENSITY, 24}, {IDP_PATTERN, 24}};
    for (const auto& [id, side] : kIcons) {
        const SIZE size = PngSizeOf(id);
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(side, side)) << id;
    }
}

// The printed tile takes every pixel that is not black for paper, so a motif has no greys. The ground may
// be a step short of white, which the preview treats as ink (see patterns.txt).
TEST_F(Artwork, PatternsAreBlackOnWhiteAndSwatchesOneInk) {
    const auto isPaper = [](COLORREF color) {
        // 254 in all three channels still counts as paper; 253 in any one of them does not.
        return GetRValue(color) >= 0xFE && GetGValue(color) >= 0xFE && GetBValue(color) >= 0xFE;
    };
    for (int pattern = 0; pattern <= static_cast<int>(Pattern::Custom); ++pattern) {
        if (static_cast<Pattern>(pattern) == Pattern::Solid) continue;
        const std::map<COLORREF, int> colors =
            ColorsOf(PictureOf(PatternBitmapId(static_cast<Pattern>(pattern))));
        int black = 0;
        int paper = 0;
        for (const auto& [color, count] : colors) {
            if (color == RGB(0, 0, 0)) black += count;
            if (isPaper(color)) paper += count;
        }
        // A tile has 16 by 16 pixels, so any other colour makes the sum fall short: 100 black, 150
        // paper and 6 grey give 250.
        EXPECT_EQ(black + paper, 256) << pattern;
        // Each side needs at least 17 pixels, so a tile that is blank, full or nearly so fails.
        EXPECT_GT(std::min(black, paper), 16) << pattern;
    }
    for (const auto& [id, ink] : {std::pair(IDB_SWATCH_BLACK, kBlack),
                                  {IDB_SWATCH_CYAN, kCyan},
                                  {IDB_SWATCH_MAGENTA, kMagenta},
                                  {IDB_SWATCH_YELLOW, kYellow}}) {
        // A single entry with all 256 pixels leaves no room for a border or a second shade.
        EXPECT_THAT(ColorsOf(PictureOf(id)), ElementsAre(Pair(ink.value, 256))) << id;
    }
}

TEST_F(Artwork, EachContrastIsOneLetterInItsTint) {
    constexpr int kLetterPixels = 44;
    // The ids are written out, so the test does not lean on ContrastGlyphId. Each ink runs from
    // its lightest tint to its darkest, which is not quite the order of the ids: 2625, at 176,
    // comes before 2624, at 145.
    const struct {
        UINT id;
        COLORREF tint;
    } kGlyphs[] = {
        {2611, RGB(255, 255, 255)}, {2612, RGB(233, 233, 233)}, {2613, RGB(205, 205, 205)},
        {2614, RGB(187, 187, 187)}, {2615, RGB(148, 148, 148)}, {2616, RGB(127, 127, 127)},
        {2617, RGB(96, 96, 96)},    {2618, RGB(73, 73, 73)},    {2619, RGB(0, 0, 0)},
        {2620, RGB(255, 255, 255)}, {2621, RGB(223, 255, 255)}, {2622, RGB(213, 255, 255)},
        {2623, RGB(187, 255, 255)}, {2625, RGB(176, 255, 255)}, {2624, RGB(145, 255, 255)},
        {2626, RGB(111, 255, 255)}, {2627, RGB(0, 230, 230)},   {2628, RGB(0, 204, 204)},
        {2629, RGB(255, 255, 255)}, {2630, RGB(255, 221, 255)}, {2631, RGB(255, 202, 255)},
        {2632, RGB(255, 176, 255)}, {2633, RGB(255, 138, 255)}, {2634, RGB(255, 111, 255)},
        {2635, RGB(255, 74, 255)},  {2636, RGB(232, 0, 232)},   {2637, RGB(198, 0, 198)},
    };
    for (const auto& glyph : kGlyphs) {
        // The letter takes 44 pixels and the background the other 212. White is the first tint of
        // each ink, so the background must be another colour, or the two entries would merge into
        // one. The order is left open because the map sorts by colour value, and a tint may fall
        // on either side of the background.
        EXPECT_THAT(ColorsOf(PictureOf(glyph.id)),
                    testing::UnorderedElementsAre(Pair(glyph.tint, kLetterPixels),
                                                  Pair(kArtworkBackground, 256 - kLetterPixels)))
            << glyph.id;
    }
}

TEST_F(Artwork, ToolbarGlyphsAreGreyOnTheKey) {
    for (const UINT id : {IDB_BOLD, IDB_ITALIC, IDB_FOOTER_LEFT, IDB_FOOTER_CENTER, IDB_FOOTER_RIGHT}) {
        // Only the colours are compared, not their counts, since the glyphs differ in shape; a
        // third colour, such as a smoothed edge, would fail.
        EXPECT_THAT(ColorsOf(PictureOf(id)),
                    testing::UnorderedElementsAre(Key(kToolbarGlyph), Key(kArtworkBackground)))
            << id;
    }
}

}  // namespace
