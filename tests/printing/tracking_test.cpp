// What the tracking library is asked, what comes of its answer, and the page's reduction for its band.
#include "module/colors.h"
#include "printing/job_test.h"

#include <iphlpapi.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

Bytes TextItem(uint8_t tag, std::u16string_view text) {
    Bytes item{tag, static_cast<uint8_t>(2 * text.size())};
    for (const char16_t unit : text)
        item.insert(item.end(), {static_cast<uint8_t>(unit >> 8), static_cast<uint8_t>(unit)});
    return item;
}

// Of a Latin-1 text.
Bytes TextItem(uint8_t tag, std::string_view text) {
    std::u16string wide;
    for (const char letter : text) wide += static_cast<unsigned char>(letter);
    return TextItem(tag, wide);
}

BOOL GiveName(std::wstring_view name, wchar_t* out) { return name.copy(out, name.size()) != 0; }

class Tracking : public JobTest {
protected:
    SecurityPackageRecord Request() { return FirstRequest(MarkKind::IDTracking); }

    Bytes Payload(std::initializer_list<InfoItemKind> kinds) {
        std::ranges::copy(kinds, tracking.itemKinds);
        const TrackingForm form = Request().tracking;
        return {form.payload, form.payload + form.payloadLength};
    }
};

TEST_F(Tracking, TheRequestCarriesTheEntrysLook) {
    driver.Device().BitsPerPixel().Set(4);
    SecurityPackageRecord request = Request();
    EXPECT_EQ(library.calls[0].file, L"XRPLID01.dll");
    EXPECT_EQ(request.mode, PackageMode::Tracking);
    EXPECT_TRUE(request.maskOutput);
    EXPECT_THAT((std::array{request.printerClass, request.tracking.dotSize, request.tracking.threshold}),
                ElementsAre(1, 2, 5));
    EXPECT_EQ(request.tracking.payloadLength, 0);

    tracking.dotSize = DotSize::Coarse;
    PrintDevice(driver).TrackingThreshold().Set(9);
    request = Request();
    EXPECT_THAT((std::array{request.tracking.dotSize, request.tracking.threshold}), ElementsAre(4, 9));
}

TEST_F(Tracking, TheInkIsTheEntrysUnlessTheJobIsBlackAndWhite) {
    for (const auto& [color, ink] : {std::pair(kBlack, Ink::Black),
                                     {kCyan, Ink::Cyan},
                                     {kMagenta, Ink::Magenta},
                                     {kYellow, Ink::Yellow}}) {
        tracking.color.value = color.value;
        EXPECT_EQ(Request().ink, ink);
    }
    driver.UI().ColorLock().Set(true);
    EXPECT_EQ(Request().ink, Ink::Black);
    Settings().LiftsColorLock().Set(true);
    EXPECT_EQ(Request().ink, Ink::Yellow);
    Settings().Color().Set(ColorMode::Monochrome);
    EXPECT_EQ(Request().ink, Ink::Black);
}

TEST_F(Tracking, ThePayloadHoldsThePasswordAndThenTheItemsInOrder) {
    using enum InfoItemKind;
    driver.SetPassword("key");
    SetFieldText(tracking.itemTexts[4], L"Note");
    job.documentName = L"Microsoft PowerPoint - 12345678" + std::wstring(32, L'j');
    // The payload is made in the last moment of a year, and each of its items tells of that moment.
    bool yearHasEnded = false;
    const auto clock = FAKE(GetSystemTime, [&](SYSTEMTIME* now) {
        *now = std::exchange(yearHasEnded, true) ? SYSTEMTIME{2027, 1, 5, 1, 0, 0, 0, 0}
                                                 : SYSTEMTIME{2026, 12, 4, 31, 23, 59, 59, 999};
    });
    const auto user =
        FAKE(GetUserNameW, [](wchar_t* out, DWORD*) { return GiveName(L"first.user-with-a-long-id", out); });
    const auto computer =
        FAKE(GetComputerNameW, [](wchar_t* out, DWORD*) { return GiveName(L"the-computer-of-mine", out); });

    const Bytes date = Hex("02 04 07 EA 0C 1F");
    const Bytes time = Hex("03 03 17 3B 3B");
    EXPECT_EQ(Payload({DateAndTime, UserName, ComputerName, None, UserText, JobName, JobId, Time, Date}),
              Joined({Hex("01 03"), AsBytes("key"), date, time, TextItem(4, ".user-with-a-long-id"),
                      TextItem(13, "computer-of-mine"), TextItem(14, "Note"),
                      TextItem(6, std::string(32, 'j')), Hex("07 04 00 00 00 2A"), time, date}));
}

// A name longer than its item keeps its end, which never starts with the second half of a character.
TEST_F(Tracking, NamesAreCutBetweenCharacters) {
    using enum InfoItemKind;
    std::wstring userName;
    std::wstring computerName;
    const auto user = FAKE(GetUserNameW, [&](wchar_t* out, DWORD*) { return GiveName(userName, out); });
    const auto computer =
        FAKE(GetComputerNameW, [&](wchar_t* out, DWORD*) { return GiveName(computerName, out); });
    for (const auto& [kind, name, item] :
         {std::tuple(UserName, L"ab\U0001F600" + std::wstring(19, L'u'), TextItem(4, std::string(19, 'u'))),
          {UserName, L"a\U0001F600" + std::wstring(18, L'u'),
           TextItem(4, u"\U0001F600" + std::u16string(18, u'u'))},
          {ComputerName, L"ab\U0001F600" + std::wstring(15, L'c'), TextItem(13, std::string(15, 'c'))},
          {JobName, L"\U0001F600" + std::wstring(31, L'j'), TextItem(6, std::string(31, 'j'))}}) {
        userName = computerName = job.documentName = name;
        EXPECT_EQ(Payload({kind}), item) << static_cast<int>(kind);
    }

    Settings().HasOwnJobName().Set(true);
    SetFieldText(Settings().JobName(), "Caf\xE9");
    EXPECT_EQ(Payload({InfoItemKind::JobName}), TextItem(6, "Caf\xE9"));
    SetFieldText(Settings().JobName(), "x\x82\xA0" + std::string(31, 'j'));
    const auto japanese = FAKE(GetACP, [] { return 932; });
    EXPECT_THAT(ByteView(Payload({InfoItemKind::JobName})).first(6), ElementsAre(6, 64, 0x30, 0x42, 0, 'j'));
}

TEST_F(Tracking, AddressesGoAsBytesAndMissingOnesAsZeros) {
    bool hasNetwork = true;
    const auto interfaces = FAKE(GetIfTable, [](auto...) { return ERROR_NO_DATA; });
    const auto addresses = FAKE(GetIpAddrTable, [](auto...) { return ERROR_NO_DATA; });
    const auto adapters = FAKE(GetAdaptersInfo, [&](IP_ADAPTER_INFO* adapter, ULONG*) {
        *adapter = {.AddressLength = 6,
                    .Address = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
                    .Type = MIB_IF_TYPE_ETHERNET};
        SetFieldText(adapter->IpAddressList.IpAddress.String, "192.168.1.20");
        return hasNetwork ? NO_ERROR : ERROR_NO_DATA;
    });
    EXPECT_EQ(Payload({InfoItemKind::MacAddress, InfoItemKind::IpAddress}),
              Hex("0C 06 00 1A 2B 3C 4D 5E  0A 04 C0 A8 01 14"));
    hasNetwork = false;
    EXPECT_EQ(Payload({InfoItemKind::MacAddress, InfoItemKind::IpAddress}),
              Hex("0C 06 00 00 00 00 00 00  0A 04 00 00 00 00"));
}

TEST_F(Tracking, VerifyingNeedsThePagesImage) {
    tracking.mode = TrackingMode::Verify;
    job.pageBitmap.emplace(3, 1, 24).bits[3] = 0;
    EXPECT_FALSE(Request().tracking.verify);
    EXPECT_EQ(library.calls[0].record.contentBits, nullptr);

    driver.UI().RendersPageImage().Set(true);
    const SecurityPackageRecord request = Request();
    EXPECT_TRUE(request.tracking.verify);
    EXPECT_THAT((std::array{request.contentPaddedWidth, request.contentPaddedHeight, request.contentWidth,
                            request.contentHeight}),
                ElementsAre(32, 32, 3, 1));
    EXPECT_EQ(library.calls.at(1).content, Joined({Hex("BF"), Bytes(127, 0xFF)}));

    // A page stored from its top row is masked in that order. A page with a side of 0 has a mask of no
    // bytes, and is verified against it. One of a negative width, or of a size that no page comes near, is
    // refused before anything is computed with it: a negative width would count as billions of pixels, and
    // the huge sizes' mask would need more memory than there is, which would cancel the job, or rows past
    // what 32 bits count, which the request's fields cannot state. It has no mask and cannot be verified;
    // the mark still prints.
    const Bytes topRowMask = Joined({Hex("BF"), Bytes(4 * 6624 - 1, 0xFF)});
    using Fields = std::array<uint32_t, 4>;  // Padded width and height, width and height.
    for (const auto& [width, height, bitsPerPixel, verified, fields, content] :
         {std::tuple(3, -6600, 24, true, Fields{32, 6624, 3, 6600}, topRowMask),
          {0, 6600, 24, true, Fields{0, 6624, 0, 6600}, Bytes{}},
          {4800, 0, 8, true, Fields{4800, 0, 4800, 0}, Bytes{}},
          {-3, 6600, 24, false, Fields{}, Bytes{}},
          {1 << 30, 1 << 30, 1, false, Fields{}, Bytes{}},
          {32, INT_MAX, 1, false, Fields{}, Bytes{}},
          {32, -INT_MAX, 1, false, Fields{}, Bytes{}}}) {
        job.pageBitmap.emplace(3, 6600, bitsPerPixel).bits[3] = 0;
        job.pageBitmap->header.biWidth = width;
        job.pageBitmap->header.biHeight = height;
        const SecurityPackageRecord page = Request();
        EXPECT_EQ(page.tracking.verify, verified) << width << " x " << height << " at " << bitsPerPixel;
        if (!verified) {
            EXPECT_EQ(library.calls.at(1).record.contentBits, nullptr);
            continue;
        }
        EXPECT_EQ((Fields{page.contentPaddedWidth, page.contentPaddedHeight, page.contentWidth,
                          page.contentHeight}),
                  fields);
        EXPECT_EQ(page.contentSize, content.size());
        EXPECT_EQ(library.calls.at(1).content, content);
    }

    job.pageBitmap.reset();
    job.Flags().Orientation().Set(DMORIENT_LANDSCAPE);
    Print(2);
    EXPECT_FALSE(library.calls.at(2).record.tracking.verify);
    EXPECT_EQ(library.calls[2].record.contentBits, nullptr);
}

TEST_F(Tracking, DiagnosticsAreShownOnlyForAVerifiedMark) {
    PrintDevice(driver).ShowsTrackingDiagnostics().Set(true);
    driver.UI().RendersPageImage().Set(true);
    job.pageBitmap.emplace(8, 8, 8);
    library.afterAnswer = [](SecurityPackageRecord& request) { request.tracking.embeddedCount = 3; };
    Request();

    tracking.mode = TrackingMode::Verify;
    messages.Expect(L"Threshold: 5, actually embedded: 3");
    Request();
    EXPECT_EQ(messages.shown.back().caption, L"ID Tracking Info");
}

TEST_F(Tracking, AnErrorOfTheLibraryCancelsTheJob) {
    for (const auto& [result, textId] :
         {std::pair(1, IDS_MSG_ID_EMBED_FAILED), {2, IDS_MSG_ID_USE_UPPER_RIGHT}}) {
        library.result = result;
        StartJob(MarkKind::IDTracking);
        messages.Expect(strings->LoadString(textId), result == 2 ? IDCANCEL : IDOK);
        EXPECT_THAT(MarkedPages(1, 2), IsEmpty());
        EXPECT_TRUE(package->IsCancelled());
        EXPECT_THAT(library.calls, SizeIs(1));
        EXPECT_EQ(messages.shown.back().caption, strings->LoadString(IDS_ID_PRINT_ERROR_CAPTION));
        EXPECT_EQ(messages.shown.back().flags, UINT(result == 2 ? MB_OKCANCEL : MB_OK));
    }
}

TEST_F(Tracking, ErrorsReadRightToLeftInTheLanguagesThatDo) {
    library.result = 1;
    for (const auto& [language, reading] : {std::pair(0x0401, MB_RIGHT | MB_RTLREADING),
                                            {0x040D, MB_RIGHT | MB_RTLREADING},
                                            {0x0429, MB_RIGHT | MB_RTLREADING},
                                            {0x0407, 0}}) {
        driver.language = static_cast<LANGID>(language);
        StartJob(MarkKind::IDTracking);
        messages.Expect(L"DocuTag Tracker");
        Print();
        EXPECT_EQ(messages.shown.back().flags, UINT(MB_OK | reading)) << language;
    }
    // A fixed language of the printer counts, as it does on the page.
    driver.UI().UsesFixedLanguage().Set(true);
    driver.UI().FixedLanguage().Set(0x040D);
    StartJob(MarkKind::IDTracking);
    messages.Expect(L"DocuTag Tracker");
    Print();
    EXPECT_EQ(messages.shown.back().flags, UINT(MB_OK | MB_RIGHT | MB_RTLREADING));
}

TEST_F(Tracking, TheUserMayGoOnInUpperRightMode) {
    tracking.mode = TrackingMode::UpperRight;
    StartJob(MarkKind::IDTracking);
    const Bytes upperRight = Print().Stream();

    tracking.mode = TrackingMode::Fast;
    library.result = SecurityPackageRecord::kCannotEmbedInThisMode;
    StartJob(MarkKind::IDTracking);
    messages.Expect(L"Upper Right", IDOK);
    EXPECT_EQ(Print().Stream(), upperRight);
    // The pages that repeat the mark keep the layout that the user accepted for it.
    EXPECT_EQ(Print(2).Stream(), upperRight);
    EXPECT_EQ(library.calls.size(), 2);
    EXPECT_FALSE(package->IsCancelled());
}

class Reduction : public JobTest {
protected:
    Reduction() {
        UseRoundPage();
        tracking.mode = TrackingMode::Presentation;
        library.raster = Noise({256, 256});
    }

    bool IsReduced(const Page& page) {
        const HostPageRecord record = page.Record();
        return package->IsPageReduced(&job, page.number, &record);
    }

    RECT Reduced(bool sharesSheet = false, bool measureAgain = false) {
        RECT rectangle{0, -10, 4800, 6600};
        EXPECT_TRUE(package->ComputeReduction(sharesSheet, measureAgain, &rectangle));
        return rectangle;
    }
};

TEST_F(Reduction, OnlySelectedPagesOfPresentationModeAreReduced) {
    block.pageSelection = PageSelection::AllButFirst;
    StartJob(MarkKind::IDTracking);
    EXPECT_FALSE(IsReduced({1}));
    EXPECT_TRUE(IsReduced({2}));
    EXPECT_FALSE(IsReduced({2, {&PageFlags::UsesRecordNumber}, 1}));
    EXPECT_FALSE(IsReduced({0}));
    EXPECT_FALSE(IsReduced({0, {&PageFlags::FrontCover}}));
    driver.Block()->frontCover = true;
    EXPECT_TRUE(IsReduced({0, {&PageFlags::FrontCover}}));

    Reduced();
    tracking.mode = TrackingMode::UpperRight;
    Choose(MarkKind::IDTracking);
    EXPECT_FALSE(IsReduced({2}));
    RECT rectangle{1, 2, 300, 400};
    EXPECT_TRUE(package->ScaleRect(&rectangle));
    EXPECT_THAT(rectangle, FieldsAre(1, 2, 300, 400));
}

// The mark clears the bands that the last reduction freed, so a page that gets the mark at full size
// would lose its content under them: the pages reduced are counted from where the settings changed, as
// the marked pages are, whatever the selection.
TEST_F(Reduction, PagesAreCountedFromWhereTheSettingsChangedAsTheMarkIs) {
    block.pageSelection = PageSelection::FirstOnly;
    StartJob(MarkKind::IDTracking);
    SetPlaceInRun(true, true);
    ASSERT_TRUE(IsReduced({1}));
    Reduced();
    MarkedPages(1, 3);
    SetFieldText(tracking.name, L"Other");
    Choose(MarkKind::IDTracking);
    SetFieldText(driver.Block()->entryName, tracking.name);
    EXPECT_TRUE(IsReduced({4}));
    EXPECT_FALSE(IsReduced({1}));
    EXPECT_THAT(MarkedPages(4, 5), ElementsAre(4));

    driver.Block()->pageSelection = PageSelection::Specified;
    SetFieldText(driver.Block()->pageRange, "2");
    EXPECT_FALSE(IsReduced({2}));
    EXPECT_TRUE(IsReduced({5}));
}

TEST_F(Reduction, SettingsThatArriveInTheMiddleOfASheetGoOverIt) {
    for (const MarkKind option : {MarkKind::Watermark, MarkKind::IDTracking}) {
        StartJob(MarkKind::None);
        Choose(option);
        SetPlaceInRun(false, true);
        EXPECT_FALSE(IsReduced({2}));
        EXPECT_FALSE(IsReduced({3}));
        EXPECT_TRUE(HasMark(Pass(kPassAfterContent, {3})));
    }
    SetPlaceInRun(true, false);
    EXPECT_TRUE(IsReduced({4}));
}

TEST_F(Reduction, ShrinksThePageByTheCheaperBand) {
    StartJob(MarkKind::IDTracking);
    job.Scaling().OffsetX().Set(100);
    job.Scaling().OffsetY().Set(-200);
    EXPECT_THAT(Reduced(), FieldsAre(0, -9, 4567, 6280));
    EXPECT_TRUE(job.Scaling().HasScale());
    EXPECT_FLOAT_EQ(job.Scaling().Scale(), 6280.0F / 6600);
    EXPECT_EQ(job.Scaling().OffsetX(), 95);
    EXPECT_EQ(job.Scaling().OffsetY(), -190);

    ASSERT_THAT(library.calls, SizeIs(1));
    EXPECT_TRUE(library.calls[0].IsSizeCall());
    EXPECT_THAT(library.calls[0].record.pageBox, FieldsAre(0, 605, 0, 821));

    RECT rectangle{100, 100, 1000, 2000};
    package->ScaleRect(&rectangle);
    EXPECT_THAT(rectangle, FieldsAre(95, 95, 951, 1903));
    job.Scaling().Scale().Set(0.5F);
    Reduced();
    EXPECT_FLOAT_EQ(job.Scaling().Scale(), 3140.0F / 6600);
}

TEST_F(Reduction, LaterPagesOfASheetKeepItsFactor) {
    StartJob(MarkKind::IDTracking);
    SetPlaceInRun(true, false);
    EXPECT_EQ(Reduced(true).bottom, 6280);
    Print(1);
    library.raster = Noise({596, 596});
    EXPECT_EQ(Reduced(true).bottom, 6280);
    EXPECT_EQ(Reduced(true, true).bottom, 5940);
}

TEST_F(Reduction, WithoutAMarkOrRoomForItThePageKeepsItsSize) {
    StartJob(MarkKind::IDTracking);
    for (const Raster& answer : {Raster{{256, 256}, {}}, Raster{{4736, 6536}, {1}}, Raster{{-1, -1}, {1}}}) {
        library.raster = answer;
        EXPECT_THAT(Reduced(), FieldsAre(0, -10, 4800, 6600));
    }
    // Nor do the longest lengths that a host can give.
    constexpr LONG kLongest = std::numeric_limits<LONG>::max();
    RECT rectangle{-kLongest - 1, 0, kLongest, kLongest};
    EXPECT_TRUE(package->ComputeReduction(0, 0, &rectangle));
    EXPECT_TRUE(package->ScaleRect(&rectangle));
    EXPECT_THAT(rectangle, FieldsAre(-kLongest - 1, 0, kLongest, kLongest));
}

TEST_F(Reduction, FailsWithoutTheLibrary) {
    folder.Remove(L"XRPLID01.dll");
    StartJob(MarkKind::IDTracking);
    messages.Expect(L"XRSP60_X64.dll");
    RECT rectangle{0, 0, 4800, 6600};
    EXPECT_FALSE(package->ComputeReduction(0, 0, &rectangle));
    EXPECT_THAT(rectangle, FieldsAre(0, 0, 4800, 6600));
    EXPECT_EQ(job.Scaling().Scale(), 1.0F);
}

}  // namespace
