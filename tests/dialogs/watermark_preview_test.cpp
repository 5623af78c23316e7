#include "dialogs/custom_papers.h"
#include "dialogs/preview_fixture.h"
#include "dialogs/watermark_layout.h"
#include "driver/spool_directory.h"
#include "formats/text.h"
#include "host/driver_files.h"
#include "host/image_editor.h"

using standin::Picture;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;

namespace {

constexpr COLORREF kGrayFill = RGB(158, 158, 158);
constexpr COLORREF kGrayInk = RGB(236, 236, 236);

// A 1-bit BMP file that is black in its left half.
Bytes HalfBlackBmp(int width, int height, bool zeroIsWhite = false) {
    constexpr DWORD kPixels = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
    const size_t stride = RowStride(width);
    Bytes file;
    const auto append = [&](ByteView part) { file.insert(file.end(), part.begin(), part.end()); };
    append(BytesOf(BITMAPFILEHEADER{0x4D42, static_cast<DWORD>(kPixels + stride * height), 0, 0, kPixels}));
    append(BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 1}));
    append(BytesOf(zeroIsWhite ? 0x00000000'00FFFFFFull : 0x00FFFFFF'00000000ull));
    Bytes row(stride, zeroIsWhite ? 0 : 0xFF);
    std::fill_n(row.begin(), width / 16, zeroIsWhite ? 0xFF : 0);
    for (int y = 0; y < height; ++y) append(row);
    return file;
}

// Under the solid pattern, so that every pixel shows its tint.
class WatermarkPreview : public PreviewTest {
protected:
    WatermarkPreview() {
        driver.shared.SetDword("Qz_SWMSolid", 1);
        watermark.type = WatermarkType::Text;
        watermark.pattern = Pattern::Solid;
        watermark.color.nameId = IDS_COLOR_BLACK;
        watermark.size = 72;
        SetFieldText(watermark.face, "Arial");
    }

    Picture Shown(bool enabled = true) { return Paint(CDrawPreview(Host(), &Entry(), enabled)); }
    void SetLines(std::wstring_view first, std::wstring_view second = {}, std::wstring_view third = {}) {
        SetFieldText(watermark.lineTexts[0], first);
        SetFieldText(watermark.lineTexts[1], second);
        SetFieldText(watermark.lineTexts[2], third);
    }
    void SetImage(std::wstring_view path) {
        watermark.type = WatermarkType::Image;
        SetFieldText(watermark.imagePath, path);
    }
    Picture ShownWith(Pattern pattern) {
        watermark.pattern = pattern;
        return Shown();
    }

    // The entry as it is drawn, made of the watermark as the test has set it.
    const CSPKGSettings& Entry() {
        settings.Keep(watermark);
        return settings;
    }

    SecurityWatermarkRecord watermark{};
    CSPKGSettings settings{MarkKind::Watermark};
};

TEST(BrickGrid, ShiftsEveryOtherRowFromTheCentreAndAddsAColumn) {
    EXPECT_THAT(BrickGrid({120, 80}, {100, 40}),
                ElementsAre(IsPoint(-60, 20), IsPoint(60, 20), IsPoint(180, 20), IsPoint(300, 20),  //
                            IsPoint(0, 80), IsPoint(120, 80), IsPoint(240, 80), IsPoint(360, 80),   //
                            IsPoint(-60, 140), IsPoint(60, 140), IsPoint(180, 140), IsPoint(300, 140)));
    EXPECT_THAT(BrickGrid({60, 30}, {100, 40}), ElementsAre(IsPoint(60, 30)));
    EXPECT_THAT(BrickGrid({61, 30}, {100, 40}),
                ElementsAre(IsPoint(-59, 30), IsPoint(61, 30), IsPoint(181, 30)));
}

TEST(TextBlock, StacksItsLinesAcrossTheWritingDirection) {
    const TextBlock::Extents lines{{{100, 20}, {60, 20}, {80, 20}}};
    EXPECT_THAT(TextBlock(lines, 0).LineOrigins({200, 100}),
                ElementsAre(IsPoint(150, 65), IsPoint(170, 90), IsPoint(161, 116)));
    EXPECT_THAT(TextBlock(lines, 90).LineOrigins({200, 100}),
                ElementsAre(IsPoint(165, 150), IsPoint(190, 130), IsPoint(216, 141)));
    EXPECT_THAT(TextBlock(lines, 0).Measure({200, 100}), testing::FieldsAre(100, 71));
}

TEST(TextBlock, EmptyLinesTakeNoRoom) {
    const TextBlock withoutSecond({{{100, 20}, {}, {80, 20}}}, 0);
    EXPECT_THAT(withoutSecond.LineOrigins({200, 100})[2], IsPoint(160, 90));
    EXPECT_THAT(withoutSecond.Measure({200, 100}), testing::FieldsAre(100, 45));
    EXPECT_THAT(TextBlock({{{}, {60, 20}, {}}}, 0).Measure({200, 100}), testing::FieldsAre(60, 20));
    EXPECT_THAT(TextBlock({}, 45).Measure({200, 100}), testing::FieldsAre(0, 0));
}

TEST(PreviewFont, IsTwoFifthsOfThePrintedSizeAndSmallerInFinnish) {
    constexpr LANGID kFinnish = 0x040B;
    const std::pair<uint32_t, int> kSizes[] = {
        {36, -19}, {48, -25}, {72, -37}, {0, -3}, {4, -3}, {1'000'000, -533'333}, {5, -3}, {0xFFFFFFFF, 1}};
    for (const auto& [points, height] : kSizes) {
        EXPECT_EQ(PreviewFontHeight(points, 96, kEnglishUnitedStates), height) << points;
    }
    EXPECT_EQ(PreviewFontHeight(72, 96, kFinnish), -30);
}

TEST_F(WatermarkPreview, ReadsTheJobsPapersInTheFormOfTheUserInterface) {
    const PrivateDevMode job = driver.Settings();
    const auto papers = [&] { return CDrawPreview(Host(), nullptr, true).Papers(); };
    job.DocumentPaper().Set(kFirstCustomPaper);
    job.OutputPaper().Set(kFirstCustomPaper + 1);
    StoreCustomPapers(driver.shared, 2, {{"Letter", 8500, 11000, false}, {"Long", 20500, 1005, false}});
    EXPECT_THAT(papers().document, FieldsAre(2159, 2794));
    EXPECT_THAT(papers().output, FieldsAre(5206, 255));

    UseLanguage(0x042A);
    const LongCustomPaperSize longer[] = {{"Card", 1005, 1500, true}, {"Letter", 8500, 11000, false}};
    driver.shared.Set("ZtCPSData", BytesOf(longer));
    EXPECT_THAT(papers().document, FieldsAre(1005, 1500));
    EXPECT_THAT(papers().output, FieldsAre(2159, 2794));

    job.OutputPaper().Set(2);
    EXPECT_THAT(papers().output, FieldsAre(1480, 2100)) << "from the host's table";
    driver.shared.SetDword("ZtCPSCount", 3);
    job.DocumentPaper().Set(kFirstCustomPaper + 2);
    EXPECT_THAT(papers().document, FieldsAre(0, 0)) << "counted, but not in the data";
    EXPECT_THAT(papers().output, FieldsAre(1480, 2100));
    job.DocumentPaper().Set(kFirstCustomPaper + 3);
    EXPECT_THAT(papers().output, FieldsAre(0, 0)) << "not looked for after a document paper beyond the count";
}

TEST_F(WatermarkPreview, CoversItsControlAndNothingElse) {
    PlaceControl({30, 40}, {200, 17});
    const Picture window(400, 400);
    CDrawPreview(Host(), &Entry(), true).Draw(window.Context(), kControl);
    EXPECT_THAT(BoundsOf(window, kGrayFill), IsRect(30, 40, 230, 57));

    CDrawPreview(Host(), nullptr, true).Draw(window.Context(), kControl);
    EXPECT_EQ(ColorsOf(window)[kGrayFill], 200 * 17);
}

TEST_F(WatermarkPreview, IsAWhitePageWithNothingToShow) {
    SetLines(L"COPY");
    const CSPKGSettings tracking(MarkKind::IDTracking);
    EXPECT_THAT(ColorsOf(Paint(CDrawPreview(Host(), &tracking, true))), ElementsAre(Key(kPaperWhite)));
    EXPECT_THAT(ColorsOf(Shown(false)), ElementsAre(Key(kPaperWhite)));
    watermark.type = WatermarkType{7};
    EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kPaperWhite)));
}

TEST_F(WatermarkPreview, TintsFollowTheColorUnlessItIsLocked) {
    const struct {
        UINT color;
        bool locked, lifted;
        COLORREF fill, ink;
    } cases[] = {
        {IDS_COLOR_CYAN, false, false, RGB(138, 255, 255), RGB(236, 255, 255)},
        {IDS_COLOR_MAGENTA, true, true, RGB(255, 138, 255), RGB(255, 236, 255)},
        {IDS_COLOR_MAGENTA, true, false, kGrayFill, kGrayInk},
        {IDS_COLOR_YELLOW, false, false, kGrayFill, kGrayInk},
    };
    SetLines(L"COPY");
    for (const auto& one : cases) {
        watermark.color.nameId = one.color;
        driver.UI().ColorLock().Set(one.locked);
        driver.Settings().LiftsColorLock().Set(one.lifted);
        auto colors = ColorsOf(Shown());
        EXPECT_GT(colors[one.ink], 1000) << one.color;
        EXPECT_GT(colors[one.fill], colors[one.ink]) << one.color;
    }
}

TEST_F(WatermarkPreview, TextTurnsAroundTheCentreAndTakesItsStyle) {
    PlaceControl({0, 0}, {50, 30});
    watermark.size = 48;
    SetLines(L"", L"I");
    const Picture regular = Shown();
    const RECT upright = BoundsOf(regular, kGrayInk);
    watermark.angle = 90;
    PlaceControl({0, 0}, {30, 26});
    const RECT lying = BoundsOf(Shown(), kGrayInk);
    EXPECT_GT(upright.bottom - upright.top, 15);
    EXPECT_NEAR(upright.top + upright.bottom, 30, 4);
    EXPECT_GT(lying.right - lying.left, 3 * (lying.bottom - lying.top));
    EXPECT_NEAR(lying.left + lying.right, 30, 4);
    EXPECT_NEAR(lying.top + lying.bottom, 26, 4);

    PlaceControl({0, 0}, {50, 30});
    watermark.angle = 0;
    watermark.style = FontStyle::Bold;
    EXPECT_GT(ColorsOf(Shown())[kGrayInk], ColorsOf(regular)[kGrayInk]);
    watermark.style = FontStyle::Italic;
    EXPECT_FALSE(LookAlike(Shown(), regular));
}

// The page's centre is rounded to the nearest pixel while the document prints on its own paper, and cut off
// while it prints on another.
TEST_F(WatermarkPreview, TextIsCentredToTheNearestPixelOnlyOnItsOwnPaper) {
    PlaceControl({0, 0}, {35, 49});  // Room for one block of this text.
    SetLines(L"", L"H");
    const PrivateDevMode job = driver.Settings();
    job.DocumentPaper().Set(9);
    job.OutputPaper().Set(9);
    const RECT rounded = BoundsOf(Shown(), kGrayInk);
    job.OutputPaper().Set(8);
    const RECT cut = BoundsOf(Shown(), kGrayInk);
    // The letter lies whole on the page.
    EXPECT_GT(cut.right - cut.left, 10);
    EXPECT_GT(cut.top, 0);
    EXPECT_LT(rounded.bottom, 49);
    EXPECT_THAT(rounded, IsRect(cut.left + 1, cut.top + 1, cut.right + 1, cut.bottom + 1));
}

// The face keeps the menu font's character set on a Thai system only, and asks for the default one elsewhere.
TEST_F(WatermarkPreview, OnlyAThaiSystemKeepsTheMenuFontsCharacterSet) {
    SetLines(L"COPY");
    const auto realMetrics =
        FindExport<decltype(SystemParametersInfoA)>(GetModuleHandleW(L"user32"), "SystemParametersInfoA");
    const auto metrics = FAKE(SystemParametersInfoA, [&](UINT action, UINT bytes, void* out, UINT flags) {
        const BOOL done = realMetrics(action, bytes, out, flags);
        if (action == SPI_GETNONCLIENTMETRICS)
            static_cast<NONCLIENTMETRICSA*>(out)->lfMenuFont.lfCharSet = THAI_CHARSET;
        return done;
    });
    const auto realFont =
        FindExport<decltype(CreateFontIndirectA)>(GetModuleHandleW(L"gdi32"), "CreateFontIndirectA");
    std::vector<int> sets;
    const auto font = FAKE(CreateFontIndirectA, [&](const LOGFONTA* description) {
        sets.push_back(description->lfCharSet);
        return realFont(description);
    });
    for (const UINT codePage : {874u, 1252u, 932u, 1251u}) {
        const auto system = FAKE(GetACP, [=] { return codePage; });
        Shown();
    }
    EXPECT_THAT(sets, ElementsAre(THAI_CHARSET, DEFAULT_CHARSET, DEFAULT_CHARSET, DEFAULT_CHARSET));
}

TEST_F(WatermarkPreview, AnAnsiHostGetsTheTextThroughItsCodePage) {
    SetLines(L"A");
    const Picture letterA = Shown();
    SetLines(L"\u0141");
    EXPECT_FALSE(LookAlike(Shown(), letterA));
    driver.BecomeAnsi();
    EXPECT_TRUE(LookAlike(Shown(), letterA));

    std::string written;
    const auto polish = FAKE(GetACP, [] { return 1250; });
    const auto fake = FAKE(TextOutA, [&](HDC, int, int, LPCSTR text, int length) {
        written.assign(text, length);
        return TRUE;
    });
    Shown();
    EXPECT_EQ(written, "\xA3");
}

TEST_F(WatermarkPreview, PatternIsTiledFromTheCorner) {
    const Picture tile(16, 16);
    DrawPicture(tile.Context(), {0, 0, 16, 16}, LoadPicture(owner.Get(), IDB_PATTERN_LEAF).Get());
    const Picture underText = ShownWith(Pattern::Leaf);
    SetImage(L"");
    const Picture withoutImage = Shown(false);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF drawn = tile.At(x % 16, y % 16);
            ASSERT_EQ(underText.At(x, y), drawn == kPaperWhite ? kPaperWhite : kGrayFill);
            ASSERT_EQ(withoutImage.At(x, y), drawn | kGrayFill);
        }
    }
}

// As a job prints them: a withheld pattern as the default one, an unknown one as a solid fill.
TEST_F(WatermarkPreview, PatternsThatAreNotOnOfferGiveWay) {
    const Picture gear = ShownWith(Pattern::Gear);
    const Picture solid = ShownWith(Pattern::Solid);
    EXPECT_TRUE(LookAlike(ShownWith(Pattern{99}), solid));
    driver.shared.SetDword("Qz_SWMSolid", 0);
    EXPECT_TRUE(LookAlike(ShownWith(Pattern::Solid), gear));
    EXPECT_TRUE(LookAlike(ShownWith(Pattern{99}), solid));
    EXPECT_TRUE(LookAlike(ShownWith(Pattern::Custom), gear));

    folder.Write(kCustomTileFile, HalfBlackBmp(32, 32));
    EXPECT_FALSE(LookAlike(Shown(), gear));
    PlaceControl({0, 0}, {32, 32});
    for (const bool zeroIsWhite : {false, true}) {
        folder.Write(L"XRSWCUIC.BMP", HalfBlackBmp(32, 32, zeroIsWhite));
        EXPECT_THAT(BoundsOf(Shown(), kGrayFill), IsRect(0, 0, 16, 32));
    }
}

TEST_F(WatermarkPreview, OnlyPureWhiteIsAGapInAColoredTileIcon) {
    const BITMAPFILEHEADER file{0x4D42, 62, 0, 0, 54};
    const BITMAPINFOHEADER info{sizeof info, 2, 1, 1, 24};
    Bytes icon(BytesOf(file).begin(), BytesOf(file).end());
    std::ranges::copy(BytesOf(info), std::back_inserter(icon));
    icon.insert(icon.end(), {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0});
    folder.Write(kCustomTileFile, icon);
    folder.Write(L"XRSWCUIC.BMP", icon);
    const Picture page = ShownWith(Pattern::Custom);
    EXPECT_EQ(page.At(10, 5), kGrayFill);
    EXPECT_EQ(page.At(11, 5), kPaperWhite);
}

TEST_F(WatermarkPreview, BitmapFilesKeepTheirSizeAndEditorImagesAreReduced) {
    PlaceControl({0, 0}, {100, 50});
    const std::pair<const wchar_t*, Bytes> files[] = {{L"plain.bmp", HalfBlackBmp(80, 30)},
                                                      {L"CAPITALS.BMP", HalfBlackBmp(80, 30, true)},
                                                      {L"editor.qie", HalfBlackBmp(1200, 450)},
                                                      {L"inverse.qie", HalfBlackBmp(1200, 450, true)}};
    for (const auto& [name, content] : files) {
        SetImage(folder.Write(name, content));
        // Another reader, such as a job that prints the watermark, does not keep the image from showing.
        const UniqueKernelHandle reader(CreateFileW(watermark.imagePath, GENERIC_READ, FILE_SHARE_READ,
                                                    nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_NE(reader.Get(), INVALID_HANDLE_VALUE);
        const Picture page = Shown();
        EXPECT_THAT(BoundsOf(page, kGrayInk), IsRect(10, 10, 50, 40)) << name;
        EXPECT_THAT(ColorsOf(page), ElementsAre(Key(kGrayFill), Key(kGrayInk))) << name;
    }
}

// A 24-bit BMP file in three bands from left to right: red, black and white.
Bytes RedBlackWhiteBmp(int width, int height) {
    constexpr DWORD kPixels = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const size_t stride = (width * 3 + 3) / 4 * 4;
    Bytes file;
    const auto append = [&](ByteView part) { file.insert(file.end(), part.begin(), part.end()); };
    append(BytesOf(BITMAPFILEHEADER{0x4D42, static_cast<DWORD>(kPixels + stride * height), 0, 0, kPixels}));
    append(BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 24}));
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
        const int band = x * 3 / width;
        const uint8_t blue = band == 2 ? 0xFF : 0, red = band == 1 ? 0 : 0xFF;
        row[x * 3] = row[x * 3 + 1] = blue;
        row[x * 3 + 2] = red;
    }
    for (int y = 0; y < height; ++y) append(row);
    return file;
}

// Red under cyan ink is tinted white, so it shows as background; black takes the ink.
TEST_F(WatermarkPreview, WhatTheTintWhitensOfAColorImageIsBackground) {
    constexpr COLORREF kCyanFill = RGB(138, 255, 255);
    constexpr COLORREF kCyanInk = RGB(236, 255, 255);
    PlaceControl({0, 0}, {100, 50});
    watermark.color.nameId = IDS_COLOR_CYAN;
    SetImage(folder.Write(L"colors.bmp", RedBlackWhiteBmp(24, 10)));
    const Picture page = Shown();
    EXPECT_THAT(ColorsOf(page), ElementsAre(Key(kCyanFill), Key(kCyanInk)));
    EXPECT_THAT(BoundsOf(page, kCyanInk), IsRect(2, 20, 98, 30)) << "the black bands of one row of tiles";
    EXPECT_EQ(page.At(48, 25), kCyanInk);
    EXPECT_EQ(page.At(40, 25), kCyanFill) << "red";
}

TEST_F(WatermarkPreview, ImagesAreLaidLikeBricks) {
    PlaceControl({0, 0}, {240, 160});
    SetImage(folder.Write(L"half.bmp", HalfBlackBmp(96, 40)));
    const Picture page = Shown();
    for (const POINT corner : {POINT{14, 0}, {130, 0}, {72, 60}, {188, 60}, {14, 120}}) {
        EXPECT_EQ(page.At(corner.x, corner.y), kGrayInk);
        EXPECT_EQ(page.At(corner.x - 1, corner.y), kGrayFill);
    }
}

TEST_F(WatermarkPreview, BuiltInImagesComeFromTheSpoolersDirectory) {
    const standin::SpoolDirectory spooler(Modules(), folder.Directory());
    SetImage(LR"(C:\elsewhere\nocopy.qie)");
    EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kGrayFill)));
    watermark.predefined = true;
    EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kGrayFill), Key(kGrayInk)));
}

TEST_F(WatermarkPreview, AnUnreadableImageLeavesThePatternAndAMissingEditorAWhitePage) {
    Bytes cutShort = HalfBlackBmp(2400, 1200);
    cutShort.resize(200);
    const std::pair<const wchar_t*, Bytes> files[] = {{L"empty.bmp", {}},
                                                      {L"cut.bmp", cutShort},
                                                      {L"cut.qie", cutShort},
                                                      {L"tiny.qie", HalfBlackBmp(14, 14)}};
    for (const auto& [name, content] : files) {
        SetImage(folder.Write(name, content));
        EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kGrayFill))) << name;
    }
    {
        const auto absurd = FAKE(GetProcAddress, [](HMODULE, LPCSTR) {
            const auto editor = +[](IEProcessParam* request) {
                EXPECT_EQ(request->command, IEProcessParam::Command::QuerySize);
                request->width = request->height = 500'000;
            };
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(editor));
        });
        EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kGrayFill)));
    }
    folder.Remove(L"XRIEDIT.DLL");
    EXPECT_THAT(ColorsOf(Shown()), ElementsAre(Key(kPaperWhite)));
}

TEST_F(WatermarkPreview, LettersStopAtSomeTenTimesThePage) {
    SetLines(L"CONFIDENTIAL");
    std::vector<LONG> heights;
    const auto real =
        FindExport<decltype(CreateFontIndirectA)>(GetModuleHandleW(L"gdi32"), "CreateFontIndirectA");
    // What is asked for is noted; what is drawn stays small, so that a mistake cannot take the test down.
    const auto font = FAKE(CreateFontIndirectA, [&](const LOGFONTA* description) {
        heights.push_back(description->lfHeight);
        LOGFONTA small = *description;
        small.lfHeight = std::max(small.lfHeight, -40L);
        return real(&small);
    });
    for (const uint32_t points : {72u, 3840u, 5000u, 100'000u, 0xFFFFFFFFu}) {
        watermark.size = points;
        watermark.angle = 45;
        Shown();
    }
    EXPECT_THAT(heights, ElementsAre(-37, -2048, -2048, -2048, 1));
}

TEST_F(WatermarkPreview, DrawsADamagedRecordWithoutAHost) {
    std::ranges::fill(watermark.lineTexts[0], L'W');
    std::ranges::fill(watermark.face, 'x');
    watermark.size = watermark.angle = 0xFFFFFFFF;
    const Picture page = Paint(CDrawPreview({owner.Get()}, &Entry(), true));
    EXPECT_FALSE(ColorsOf(page).contains(kPaperWhite));
}

TEST_F(WatermarkPreview, AThousandRepaintsLeaveNoGdiObjectBehind) {
    SetLines(L"COPY");
    const std::wstring images[] = {L"", L"missing.qie", folder.Write(L"a.bmp", HalfBlackBmp(80, 30)),
                                   folder.Write(L"a.qie", HalfBlackBmp(320, 150))};
    ExpectNoGdiLeak(Modules(), [&](int turn) {
        SetImage(images[turn % 4]);
        if (turn % 5 == 0) watermark.type = WatermarkType::Text;
        Shown();
    });
}

TEST_F(WatermarkPreview, EverySettingChangesThePicture) {
    std::vector<Picture> pictures;
    const auto show = [&](Pattern pattern, UINT color, unsigned angle) {
        watermark.color.nameId = color;
        watermark.angle = angle;
        pictures.push_back(ShownWith(pattern));
    };
    SetLines(L"CONFIDENTIAL");
    for (const unsigned angle : {0, 45, 90, 135}) show(Pattern::Gear, IDS_COLOR_BLACK, angle);
    SetLines(L"COPY");
    watermark.style = FontStyle::Bold;
    for (const unsigned angle : {0, 30, 150, 180}) show(Pattern::Solid, IDS_COLOR_BLACK, angle);
    SetLines(L"Internal use", L"Jane Doe", L"2024-05-17");
    watermark.size = 36;
    for (const unsigned angle : {0, 45, 90, 120}) show(Pattern::Plaid, IDS_COLOR_MAGENTA, angle);
    SetImage(folder.Directory() + L"confidential.qie");
    show(Pattern::Gear, IDS_COLOR_BLACK, 0);
    show(Pattern::Solid, IDS_COLOR_CYAN, 0);
    SetImage(folder.Directory() + L"nocopy.qie");
    show(Pattern::Guard, IDS_COLOR_BLACK, 0);
    show(Pattern::Wave, IDS_COLOR_MAGENTA, 0);
    SaveDistinctPictures(pictures, L"watermark_preview");
}

}  // namespace
