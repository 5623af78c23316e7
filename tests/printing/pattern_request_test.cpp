// What the pattern library is asked for a watermark.
#include "base/code_page.h"
#include "host/driver_files.h"
#include "module/colors.h"
#include "module/watermark_image.h"
#include "printing/job_test.h"
#include "printing/mark_request.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the request that a watermark job hands to the pattern library. Each test changes the
// watermark record, a driver setting or a faked Windows call, runs a job and reads the recorded
// call back from library.calls. These changes have to come before Request() or Line(), which start
// the job. Tests about a later page keep the same package instead: they Choose the changed record,
// reset the job, print the next page number and read the last call. The image tests extend the
// same fixture with a raster that they write to disk.
class PatternRequest : public JobTest {
protected:
    // The record comes back by value, while library.calls still holds the calls of the same job,
    // so a test can go on to compare the first call with the second.
    SecurityPackageRecord Request() { return FirstRequest(MarkKind::Watermark); }

    // Runs one job for a single line kind and returns what the library got as its first line. The
    // job name is passed and then followed by a null, so a caller that expects the name to show
    // also expects the null not to erase it. The kind stays set in the record afterwards.
    std::wstring Line(InfoItemKind kind, const char* jobName = nullptr) {
        watermark.lineKinds[0] = kind;
        StartJob(MarkKind::Watermark);
        package->SetJobName(jobName);
        package->SetJobName(nullptr);
        Print();
        // The return type turns the record's character array into a string of its own, which a
        // later job in the same test cannot change.
        return library.calls.at(0).record.pattern.lines[0];
    }
};

TEST_F(PatternRequest, CarriesTheWatermarksTextsAndLook) {
    // An empty first line forces the footer to look further: it has to come out as "Second", the
    // first line with a text.
    SetFieldText(watermark.lineTexts[0], L"");
    SetFieldText(watermark.lineTexts[1], L"Second");
    SetFieldText(watermark.lineTexts[2], L"Third");
    // The stored name is longer than the request can carry. Of 39 characters 34 arrive, and the
    // comparison also needs the cut name to be terminated.
    SetFieldText(watermark.face, std::string(39, 'F'));
    watermark.size = 48;
    watermark.angle = 15;
    watermark.style = FontStyle::BoldItalic;
    watermark.shading = Shading::Dark;
    watermark.contrast = 8;
    watermark.footer = true;
    watermark.footerAlignment = Alignment::Right;

    const SecurityPackageRecord request = Request();
    EXPECT_EQ(request.version, 1U);
    EXPECT_EQ(request.language, OutputLanguage::PclXl);
    EXPECT_EQ(request.resolution, 600U);
    EXPECT_FALSE(request.maskOutput);
    const PatternForm& form = request.pattern;
    // The arrays are turned into strings first, because comparing them directly would compare
    // addresses and not texts.
    EXPECT_THAT((std::vector<std::wstring>{form.lines[0], form.lines[1], form.lines[2], form.footer}),
                ElementsAre(L"", L"Second", L"Third", L"Second"));
    EXPECT_EQ(form.face, std::string(34, 'F'));
    EXPECT_EQ(form.footerAlignment, Alignment::Right);
    EXPECT_EQ(form.style, StyleCode::BoldItalic);
    // Size and angle pass through as they are, Dark goes out as 2, and the contrast goes out one
    // higher than it is stored, here 8 as 9.
    EXPECT_THAT((std::array{form.textSize, form.angle, form.shading, form.contrast}),
                ElementsAre(48, 15, 2, 9));
    EXPECT_FALSE(form.hasImage || form.calibration || form.calibrationTexts || form.outlineOff);
}

// The library has the last word on the values that it knows.
TEST_F(PatternRequest, ADamagedEntrysLookReachesTheLibraryAsStored) {
    // None of these values is clamped or replaced on the way. Shading 24 and alignment 7 arrive
    // unchanged, and contrast 40 gets the usual step of one and arrives as 41.
    watermark.shading = Shading{24};
    watermark.contrast = 40;
    watermark.footerAlignment = Alignment{7};

    const PatternForm form = Request().pattern;
    EXPECT_THAT((std::array{form.shading, form.contrast}), ElementsAre(24, 41));
    EXPECT_EQ(form.footerAlignment, Alignment{7});
}

TEST_F(PatternRequest, APatternThatIsNotOfferedBecomesTheDefaultOne) {
    // Runs a whole job for each pattern and returns the pattern code of its first two library
    // calls. Both are needed because they can differ, as they do for a custom tile.
    const auto code = [&](Pattern pattern) {
        watermark.pattern = pattern;
        // Guard is the one pattern here that also changes the package mode; the others, unknown
        // ones included, share the mode Pattern.
        EXPECT_EQ(Request().mode,
                  pattern == Pattern::Guard ? PackageMode::GuardPattern : PackageMode::Pattern);
        return std::pair(library.calls[0].record.pattern.patternCode,
                         library.calls[1].record.pattern.patternCode);
    };
    EXPECT_EQ(code(Pattern::Wave), std::pair(1U, 1U));
    EXPECT_EQ(code(Pattern::Paper), std::pair(20U, 20U));
    EXPECT_EQ(code(Pattern::Guard), std::pair(0U, 0U));
    // Solid is not offered before the shared value below is set, nor Custom before a tile file
    // exists. Until then both go out with the default's code, 15.
    EXPECT_EQ(code(Pattern::Solid), std::pair(15U, 15U));
    EXPECT_EQ(code(Pattern::Custom), std::pair(15U, 15U));
    // A pattern of a later version: the library fills with solid ink where it has no pattern.
    EXPECT_EQ(code(Pattern{30}), std::pair(0U, 0U));

    // From here on both patterns are offered, so the same two calls that gave 15 above must now
    // give codes of their own.
    driver.shared.Set("Qz_SWMSolid", BytesOf(DWORD{1}));
    folder.Write(kCustomTileFile, BmpFile(Noise({8, 8})));
    EXPECT_EQ(code(Pattern::Solid), std::pair(0U, 0U));
    // The tile's code, 23, appears in the second call only; the first one still carries 0.
    EXPECT_EQ(code(Pattern::Custom), std::pair(0U, 23U));
    EXPECT_EQ(code(Pattern{30}), std::pair(0U, 0U));
}

// Another job reading the tile at the same time does not hide it.
TEST_F(PatternRequest, ACustomTileThatAnotherJobIsReadingIsStillUsed) {
    const std::wstring tile = folder.Write(kCustomTileFile, BmpFile(Noise({8, 8})));
    // This handle shares the file for reading only and stays open until the test ends. Opening the
    // tile with write access, or without sharing it for reading, would therefore fail while the
    // job runs.
    const UniqueKernelHandle otherJob(
        CreateFileW(tile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // Without the open handle the rest would pass without testing any sharing, so the test stops
    // here.
    ASSERT_TRUE(otherJob);
    watermark.pattern = Pattern::Custom;
    Request();
    EXPECT_EQ(library.calls.at(1).record.pattern.patternCode, 23U);
}

TEST_F(PatternRequest, EachInkHasItsShading) {
    // Returns the ink together with the shading sent for it, as the shading depends on which ink
    // the colour is mapped to.
    const auto ink = [&](MarkColor color) {
        watermark.color = MakeRecordColor(color, L"");
        const SecurityPackageRecord request = Request();
        return std::pair(request.ink, request.pattern.printerShading);
    };
    const PrintDevice device(driver);
    // Nothing has been set on the device yet, so 5 is the shading that applies by default.
    EXPECT_EQ(ink(kCyan), std::pair(Ink::Cyan, 5U));
    // The two values differ on purpose, so that a request shows which of the two settings it was
    // filled from. Black and cyan both take the 3.
    device.PrinterShading().Set(3);
    device.MagentaShading().Set(7);
    EXPECT_EQ(ink(kBlack), std::pair(Ink::Black, 3U));
    EXPECT_EQ(ink(kCyan), std::pair(Ink::Cyan, 3U));
    EXPECT_EQ(ink(kYellow), std::pair(Ink::Magenta, 7U));

    // The device's value changes between two pages of one package. Page two must still carry the 7
    // that was read before, even though the job has been reset in between.
    device.MagentaShading().Set(9);
    package->ResetJob();
    Print(2);
    EXPECT_EQ(library.calls.back().record.pattern.printerShading, 7U);
}

TEST_F(PatternRequest, ThePrinterClassFollowsTheDeviceAndTheJob) {
    // With colour, four bits from either the job's setting or the device give class 4, as in rows
    // two and three. With neither the class is 2, at colour level 4 as well as 6. Without colour
    // the four-bit row gives 1 and not 4.
    const struct {
        bool color, fourBits, fine;
        unsigned bitsPerPixel, colorLevel, printerClass;
    } kCases[] = {{true, false, true, 1, 5, 1},  {true, true, false, 1, 4, 4},  {true, false, false, 4, 6, 4},
                  {true, false, false, 1, 4, 2}, {true, false, false, 1, 6, 2}, {false, true, false, 4, 4, 1},
                  {false, false, true, 1, 0, 2}};
    for (const auto& [color, fourBits, fine, bitsPerPixel, colorLevel, printerClass] : kCases) {
        // All five inputs are written in each round, so no row depends on what the row before left
        // behind.
        driver.Device().PrintsColor().Set(color);
        driver.Device().BitsPerPixel().Set(bitsPerPixel);
        driver.Device().ColorLevel().Set(colorLevel);
        Settings().FourBitsPerPixel().Set(fourBits);
        Settings().Fine().Set(fine);
        EXPECT_EQ(Request().printerClass, printerClass) << bitsPerPixel << ", " << colorLevel;
    }
}

TEST_F(PatternRequest, LiveLinesShowTheMachineAndTheJob) {
    // The expected texts come from the module's own functions, which lets the test pass on any
    // machine whatever its name and addresses are.
    EXPECT_EQ(Line(InfoItemKind::ComputerName), CSPKGSettings::GetComputerName(false));
    EXPECT_EQ(Line(InfoItemKind::MacAddress), CSPKGSettings::GetMACAddress());
    EXPECT_EQ(Line(InfoItemKind::IpAddress), CSPKGSettings(&driver, MarkKind::Watermark).GetIPAddress());
    EXPECT_EQ(Line(InfoItemKind::JobId), L"42");
    // The fake writes 70 characters with no terminator and leaves the count alone. fill_n returns
    // the position behind the last one, which is not null, so the call reports success.
    const auto user =
        FAKE(GetUserNameW, [](wchar_t* name, DWORD*) { return std::fill_n(name, 70, L'u') != nullptr; });
    // A line has room for 63 characters and its end, so 7 of the 70 are dropped.
    EXPECT_EQ(Line(InfoItemKind::UserName), std::wstring(63, L'u'));
}

// A line of a kind of a later version goes out empty, as the page shows it: neither its own text nor what
// the job before printed there.
TEST_F(PatternRequest, AnUnknownKindGoesOutEmpty) {
    watermark.footer = true;
    StartJob(MarkKind::Watermark);
    Print();
    // The text must really have been sent once. Otherwise the empty line checked below would not
    // show that it was cleared from the request.
    ASSERT_STREQ(library.calls.back().record.pattern.lines[0], L"Secret");
    // Small and extreme values have to be treated alike, up to the largest that the kind can hold.
    for (const uint32_t kind : {11U, 12U, 255U, UINT32_MAX}) {
        SCOPED_TRACE(kind);
        watermark.lineKinds[0] = static_cast<InfoItemKind>(kind);
        SetFieldText(watermark.lineTexts[0], L"Not shown");
        // This text changes together with the kind. Finding it in the next request proves that the
        // record was read again and that the empty first line is not just an old result.
        SetFieldText(watermark.lineTexts[1], L"Asked anew");
        Choose(MarkKind::Watermark);
        package->ResetJob();
        Print(2);
        const PatternForm& form = library.calls.back().record.pattern;
        EXPECT_STREQ(form.lines[1], L"Asked anew");
        EXPECT_STREQ(form.lines[0], L"");
        // The footer passes over the line of unknown kind, although that line has a stored text,
        // and takes the second one.
        EXPECT_STREQ(form.footer, L"Asked anew");
    }

    // After a tracking mark such lines are empty: nothing of its payload, the password least of all, goes
    // to the pattern library.
    driver.SetPassword("key");
    std::ranges::fill(tracking.itemKinds, InfoItemKind::UserText);
    // Filling every item with one letter makes the payload easy to find: any piece of it that is
    // left in the request contains the same short byte sequence.
    for (auto& text : tracking.itemTexts) SetFieldText(text, std::wstring(39, L'Z'));
    Choose(MarkKind::IDTracking);
    package->ResetJob();
    Print(3);
    // The first line still has the unknown kind from the last round of the loop, so now two lines
    // must come out empty after the tracking mark.
    watermark.lineKinds[1] = static_cast<InfoItemKind>(11);
    Choose(MarkKind::Watermark);
    package->ResetJob();
    Print(4);
    const SecurityPackageRecord& request = library.calls.back().record;
    EXPECT_STREQ(request.pattern.lines[0], L"");
    EXPECT_STREQ(request.pattern.lines[1], L"");
    // These are two letters Z in UTF-16 with the high byte first. A run of three or more with the
    // low byte first, 5A 00 5A 00 5A, contains the same four bytes from its second byte on, so one
    // search covers both orders.
    const Bytes trackingText = Hex("00 5A 00 5A");
    for (const ByteView payload : {AsBytes("key"), ByteView(trackingText)}) {
        // The search runs over the raw bytes of the whole record, so it also finds remains behind
        // a terminator or in fields that this request does not use.
        EXPECT_TRUE(std::ranges::search(BytesOf(request), payload).empty()) << payload.size() << " bytes";
    }
}

TEST_F(PatternRequest, TheFooterRepeatsTheFirstLineThatHasAText) {
    // The second row skips two empty lines to reach "Three". The third shows that a footer that is
    // switched off stays empty although the lines have texts.
    const struct {
        std::array<const wchar_t*, kWatermarkLines> lines;
        bool footer;
        const wchar_t* shown;
    } kCases[] = {{{L"One", L"Two", L"Three"}, true, L"One"},
                  {{L"", L"", L"Three"}, true, L"Three"},
                  {{L"One", L"Two", L"Three"}, false, L""}};
    for (const auto& [lines, footer, shown] : kCases) {
        for (size_t i = 0; i < kWatermarkLines; ++i) SetFieldText(watermark.lineTexts[i], lines[i]);
        watermark.footer = footer;
        EXPECT_STREQ(Request().pattern.footer, shown) << lines[0] << ", " << footer;
    }
}

TEST_F(PatternRequest, ADateOrTimeThatFailsLeavesNoBlankBehind) {
    // The fakes below refer to these two strings, so assigning a new text changes what the next
    // job is told without installing the fakes again.
    std::string date = "19.12.2026";
    std::string time = "08:15";
    // As Windows answers: nothing at all when the text and its end do not fit.
    const auto answer = [](const std::string& text, char* out, int size) {
        if (text.empty() || static_cast<int>(text.size()) >= size) return 0;
        // copy returns the number of characters written, which is also the place of the
        // terminator. "08:15" needs a size of at least 6 and returns 6, its end included.
        out[text.copy(out, text.size())] = '\0';
        return static_cast<int>(text.size()) + 1;
    };
    const auto dates = FAKE(GetDateFormatA, [&](LCID, DWORD, auto, auto, char* out, int size) {
        return answer(date, out, size);
    });
    const auto times = FAKE(GetTimeFormatA, [&](LCID, DWORD, auto, auto, char* out, int size) {
        return answer(time, out, size);
    });
    EXPECT_EQ(Line(InfoItemKind::DateAndTime), L"19.12.2026 08:15");
    EXPECT_EQ(Line(InfoItemKind::Date), L"19.12.2026");
    EXPECT_EQ(Line(InfoItemKind::Time), L"08:15");

    // Date, blank and time share the line's 64 bytes: the time gets only what the date leaves of them.
    date = std::string(40, 'd');
    // The 40 characters of the date, the blank, these 22 and the end make exactly 64, the longest
    // combination that still fits.
    time = std::string(22, 't');
    EXPECT_EQ(Line(InfoItemKind::DateAndTime), Widen(date + ' ' + time, kByteMapping));
    // Date and blank take 41 of the 64 bytes and leave 23. The time now needs 24 with its end, so
    // it fails as a whole and the blank must go with it.
    time += 't';
    EXPECT_EQ(Line(InfoItemKind::DateAndTime), Widen(date, kByteMapping));

    date = "19.12.2026";
    time.clear();
    EXPECT_EQ(Line(InfoItemKind::DateAndTime), L"19.12.2026");
    // After the swap the date is the empty one and the time has a text. The line stays empty: a
    // time is not shown without its date.
    time.swap(date);
    EXPECT_EQ(Line(InfoItemKind::DateAndTime), L"");
}

TEST_F(PatternRequest, TheDocumentsNameLosesItsProgramsPrefix) {
    // The prefix is matched with its exact case, so the lower-case one stays. In the last row the
    // character behind the 62 letters takes two UTF-16 units, of which only one would fit in 63,
    // so it is dropped whole.
    const std::pair<std::wstring, std::wstring> kCases[] = {
        {L"Microsoft Word - Plan.doc", L"Plan.doc"},
        {L"Microsoft PowerPoint - Plan.ppt", L"Plan.ppt"},
        {L"microsoft word - Plan.doc", L"microsoft word - Plan.doc"},
        {std::wstring(62, L'x') + L"\U0001F600", std::wstring(62, L'x')},
    };
    for (const auto& [document, line] : kCases) {
        job.documentName = document;
        // The name passed to the package must not show, since the settings do not say here that
        // the job has a name of its own.
        EXPECT_EQ(Line(InfoItemKind::JobName, "not asked for"), line);
    }
}

TEST_F(PatternRequest, AJobsOwnNameIsUtf8AndCutBetweenCharacters) {
    Settings().HasOwnJobName().Set(true);
    // The default name applies only as long as the settings hold no job name, as the next two
    // checks show.
    SetFieldText(Settings().DefaultJobName(), "Default");
    EXPECT_EQ(Line(InfoItemKind::JobName), L"Default");
    SetFieldText(Settings().JobName(), "Caf\xC3\xA9");
    EXPECT_EQ(Line(InfoItemKind::JobName), L"Caf\u00E9");
    // The name set on the package wins over the one in the settings. It has 61 letters and a
    // character of three UTF-8 bytes, 64 in all. As 62 wide characters it would fit a line, so the
    // cut falls in the bytes and must not leave part of that character.
    EXPECT_EQ(Line(InfoItemKind::JobName, (std::string(61, 'x') + "\xE2\x82\xAC").c_str()),
              std::wstring(61, L'x'));

    package->ResetJob();
    // After the reset the name that was set on the package is gone and the one from the settings
    // counts again.
    Print(2);
    EXPECT_STREQ(library.calls.back().record.pattern.lines[0], L"Caf\u00E9");
}

TEST_F(PatternRequest, AWesternAnsiHostKeepsOnlyTheLowBytes) {
    // An ANSI host gets the low byte of each character and no conversion: U+20AC would become 0x80
    // in code page 1252, but 0xAC is expected. The check before BecomeAnsi shows that the code
    // page alone does not cause this.
    SetFieldText(watermark.lineTexts[0], L"\xFFE9\x20AC");
    const auto western = FAKE(GetACP, [] { return 1252; });
    EXPECT_EQ(Line(InfoItemKind::UserText), L"\xFFE9\x20AC");
    driver.BecomeAnsi();
    EXPECT_EQ(Line(InfoItemKind::UserText), L"\xE9\xAC");
}

class ImageRequest : public PatternRequest {
protected:
    // The footer is switched on although an image has none, so that the tests can see it being
    // left out.
    ImageRequest() {
        watermark.type = WatermarkType::Image;
        watermark.footer = true;
        // White padding, as GDI gives it back.
        std::ranges::fill(image.bits, 0xFF);
        // A row takes 16 bytes, so the marks lie in the first byte of row 0 and the sixth of row
        // 49. As the two rows differ, an image turned upside down is noticed. They must be set
        // after the fill, which would wipe them.
        image.bits[0] = image.bits[16 * 49 + 5] = 0x0F;
    }

    void UseFile(const std::wstring& name, ByteView content) {
        SetFieldText(watermark.imagePath, folder.Write(name, content));
    }

    // Only the size matters here, as the constructor overwrites all of the noise.
    Raster image = Noise({100, 50});
};

TEST_F(ImageRequest, CarriesTheBitsOfEitherFormatAndNoText) {
    // All four files must give the same bits. The extension counts in either case, and the last
    // file holds the negative with its two colours exchanged, so it shows the same picture.
    const std::pair<const wchar_t*, Bytes> kFiles[] = {
        {L"a.bmp", BmpFile(image)},
        {L"b.BMP", BmpFile(image)},
        {L"c.QIE", BmpFile(image)},
        {L"white first.bmp", BmpFile(Negative(image), {.zeroIsWhite = true})},
    };
    for (const auto& [name, content] : kFiles) {
        SCOPED_TRACE(name);
        UseFile(name, content);
        // As with the custom tile, another reader that shares for reading only keeps the file open
        // while the job loads it.
        const UniqueKernelHandle otherJob(CreateFileW(watermark.imagePath, GENERIC_READ, FILE_SHARE_READ,
                                                      nullptr, OPEN_EXISTING, 0, nullptr));
        const PatternForm form = Request().pattern;
        EXPECT_TRUE(form.hasImage);
        // Rows are padded to 128 pixels, that is 16 bytes, and 50 of them make 800. The height is
        // not padded.
        EXPECT_THAT((std::array{form.imageSize, form.imageWidth, form.imageHeight, form.imagePaddedWidth,
                                form.imagePaddedHeight}),
                    ElementsAre(800, 100, 50, 128, 50));
        const RasterView sent{image.size, library.calls.at(1).image};
        // The first 12 bytes of a row hold 96 of its 100 pixels. The next byte mixes the last four
        // with padding, so it is left out.
        for (int row = 0; row < 50; ++row)
            EXPECT_THAT(sent.Row(row).first(12), testing::ElementsAreArray(image.View().Row(row).first(12)));
        EXPECT_FALSE(form.lines[0][0] || form.footer[0] || form.face[0] || form.textSize || form.angle);
        EXPECT_EQ(form.style, StyleCode::Regular);
    }
}

TEST_F(ImageRequest, APredefinedImageLiesInTheSpoolersDirectory) {
    // The fake copies the six characters of the path without a terminator and returns 6, so the
    // caller has to go by the returned length.
    const auto system = FAKE(GetSystemDirectoryW,
                             [](wchar_t* out, UINT) { return std::wstring_view(L"S:\\sys").copy(out, 6); });
    watermark.predefined = true;
    // Only the file name of the stored path counts; a directory in front of it is dropped.
    for (const wchar_t* path : {L"C:\\elsewhere\\logo.qie", L"logo.qie"}) {
        SetFieldText(watermark.imagePath, path);
        EXPECT_EQ(WatermarkImagePath(watermark), L"S:\\sys\\spool\\drivers\\x64\\3\\logo.qie");
    }
}

TEST_F(ImageRequest, AnImageThatCannotBeLoadedCancelsTheJob) {
    // The headers stay intact and just the last byte of the pixels is missing, so the file is
    // refused only if its real length is checked.
    Bytes shortened = BmpFile(image);
    shortened.pop_back();
    // The message depends on the extension as well as the failure. An unreadable .qie file gets
    // the text ending in ABORT, a .bmp or another extension the plain one, while a missing file
    // gets its own.
    const std::pair<std::wstring, UINT> kCases[] = {
        {L"", IDS_MSG_IMAGE_NAME_BLANK},
        {folder.Directory() + L"missing.bmp", IDS_MSG_IMAGE_NOT_FOUND_ABORT},
        {folder.Write(L"deep.bmp", BmpFile(image, {.bitCount = 24})), IDS_MSG_IMAGE_INVALID},
        {folder.Write(L"short.bmp", shortened), IDS_MSG_IMAGE_INVALID},
        {folder.Write(L"empty.bmp", {}), IDS_MSG_IMAGE_INVALID},
        {folder.Write(L"empty.qie", {}), IDS_MSG_IMAGE_INVALID_ABORT},
        {folder.Write(L"other.png", BmpFile(image)), IDS_MSG_IMAGE_INVALID},
        {folder.Write(L"junk.qie", Bytes(100, 1)), IDS_MSG_IMAGE_INVALID_ABORT},
    };
    for (const auto& [path, textId] : kCases) {
        SCOPED_TRACE(path);
        SetFieldText(watermark.imagePath, path);
        StartJob(MarkKind::Watermark);
        messages.Expect(strings->LoadString(textId));
        // Two pages are printed to show that the job stays cancelled after the first, and that the
        // library is not called for either.
        EXPECT_THAT(MarkedPages(1, 2), IsEmpty());
        EXPECT_TRUE(package->IsCancelled());
        EXPECT_THAT(library.calls, IsEmpty());
        EXPECT_EQ(messages.shown.back().caption, L"Security Watermark");
    }

    // The package that was just cancelled is used again: a reset together with a loadable image
    // must bring the marks back.
    UseFile(L"good.bmp", BmpFile(image));
    Choose(MarkKind::Watermark);
    package->ResetJob();
    EXPECT_FALSE(package->IsCancelled());
    EXPECT_TRUE(HasMark(Print(3)));
}

TEST_F(ImageRequest, AMissingEditorCancelsTheJobWithoutAMessage) {
    UseFile(L"good.qie", BmpFile(image));
    StartJob(MarkKind::Watermark);
    // The same kind of file prints while the editor is there, so the failures below come from its
    // removal.
    EXPECT_TRUE(HasMark(Print()));
    // This request is filled once with the good image and then reused for the failing ones, to see
    // what a failed fill leaves in it.
    MarkRequest request;
    const RequestSource source{driver, &job, kPclXlPage, std::nullopt};
    ASSERT_TRUE(request.FillWatermarkData(source, DeviceTuning(), watermark));

    folder.Remove(L"XRIEDIT.DLL");
    // One file holds a valid image and the other nothing at all. The valid one is the negative, so
    // its bits would be recognised if they had replaced the earlier ones.
    for (const Bytes& content : {BmpFile(Negative(image)), Bytes()}) {
        UseFile(L"a.qie", content);
        StartJob(MarkKind::Watermark);
        EXPECT_FALSE(HasMark(Print()));
        EXPECT_TRUE(package->IsCancelled());

        // The image that was read before is the one the request still carries.
        EXPECT_FALSE(request.FillWatermarkData(source, DeviceTuning(), watermark));
        const PatternForm& form = request.Record().pattern;
        EXPECT_TRUE(form.hasImage);
        EXPECT_THAT((std::array{form.imageSize, form.imageWidth, form.imageHeight, form.imagePaddedWidth,
                                form.imagePaddedHeight}),
                    ElementsAre(800, 100, 50, 128, 50));
        // The view below reads through this pointer, so the test must stop if it is null.
        ASSERT_NE(form.imageBits, nullptr);
        const RasterView kept{image.size, {form.imageBits, form.imageSize}};
        for (int row = 0; row < 50; ++row)
            EXPECT_THAT(kept.Row(row).first(12), testing::ElementsAreArray(image.View().Row(row).first(12)));
    }
}

// Under code page 932 a path can take more bytes than the editor's field holds. Cut to the field it would
// name another file, here the negative beside it; the job refuses it instead.
TEST_F(ImageRequest, AnImagePathTooLongForTheEditorNamesNoOtherFile932) {
    // The fill below counts on characters that take two bytes each in code page 932.
    if (GetACP() != 932) GTEST_SKIP() << "this runs again as printing_932";
    namespace fs = std::filesystem;
    // Each name in the path no longer than the disk allows.
    const struct Folder {
        fs::path path;
        // Removes the long-named directory with its files at the end of the test body, also when
        // an ASSERT leaves it early. The fixture's own folder still exists at that moment.
        ~Folder() { fs::remove_all(path); }
    } images{fs::path(folder.Directory()) / std::wstring(60, L'\u6A5F')};
    fs::create_directory(images.path);
    const std::wstring start = images.path.wstring() + L'\\';
    // One byte of the field is kept for the terminator.
    constexpr size_t kField = sizeof IEProcessParam::fileName - 1;
    const auto fillTheField = [&](std::wstring_view end) {
        // Fills what the directory and the ending leave of the field, counted in bytes: two for
        // each wide character and one more letter if the number is odd. With 101 bytes left that
        // is 50 characters and an "a".
        const size_t left = kField - Narrow(start, 932).size() - end.size();
        return start + std::wstring(left / 2, L'\u5BC6') + std::wstring(left % 2, L'a') + std::wstring(end);
    };
    const auto write = [&](const std::wstring& path, const Raster& content) {
        // Write takes a name below the folder's directory, so that part is taken off here, while
        // the caller gets the full path back.
        folder.Write(path.substr(folder.Directory().size()), BmpFile(content));
        return path;
    };
    const std::wstring fits = write(fillTheField(L".qie"), image);
    const std::wstring cut = write(fillTheField(L""), Negative(image));
    // The path begins with the whole of the previous one, so cutting it to the field's length
    // gives exactly the name of the negative.
    const std::wstring tooLong = write(cut + L"long.qie", image);
    // The test proves something only if both paths fill the field to the last byte, so this is
    // checked before any job runs.
    ASSERT_EQ(Narrow(fits, 932).size(), kField);
    ASSERT_EQ(Narrow(cut, 932).size(), kField);

    SetFieldText(watermark.imagePath, fits);
    // The longest path that fits must still print, and its first row shows that the positive image
    // was loaded.
    StartJob(MarkKind::Watermark);
    EXPECT_THAT(MarkedPages(1, 1), ElementsAre(1));
    const RasterView sent{image.size, library.calls.at(1).image};
    EXPECT_THAT(sent.Row(0).first(12), testing::ElementsAreArray(image.View().Row(0).first(12)));

    SetFieldText(watermark.imagePath, tooLong);
    StartJob(MarkKind::Watermark);
    messages.Expect(strings->LoadString(IDS_MSG_IMAGE_INVALID_ABORT));
    EXPECT_THAT(MarkedPages(1, 1), IsEmpty());
    EXPECT_TRUE(package->IsCancelled());
}

TEST(MessageCaption, LosesItsAccessKeyAsItsLanguageWritesIt) {
    // In the Korean and Thai rows the key stands in brackets behind the word and goes together
    // with them: "Mark(&S)..." becomes "Mark...", and the unclosed "Mark(&" becomes "Mark".
    const struct {
        Language language;
        const wchar_t* label;
        const wchar_t* caption;
    } kCases[] = {{Language::Korean, L"Mark(&S)...", L"Mark..."}, {Language::Thai, L"Mark(&", L"Mark"},
                  {Language::Hebrew, L"&Mark", L"&Mark"},         {Language::French, L"&Mar&que", L"Mar&que"},
                  {Language::French, L"&A && B", L"&A && B"},     {Language::English, L"&Mark", L"&Mark"}};
    for (const auto& [language, label, caption] : kCases)
        EXPECT_EQ(CaptionFromLabel(label, static_cast<LANGID>(language)), caption);
}

}  // namespace
