// The object as its host knows it: its slots, the settings that it loads, and its libraries.
#include "formats/password_cipher.h"
#include "host/driver_values.h"
#include "printing/job_test.h"
#include "support/built_in_names.h"
#include "support/guarded_driver.h"

#include <iphlpapi.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FeatureSet : public JobTest {
protected:
    std::wstring FirstLineAsked() {
        library.calls.clear();
        Reload();
        Print();
        return library.calls.empty() ? L"(not asked)" : library.calls[0].record.pattern.lines[0];
    }
};

TEST_F(FeatureSet, AnswersItsSimpleSlotsAndSurvivesWithoutAJob) {
    package = plugin.Create<CApiSecurityPkg>("capicommonfeatureset");
    ASSERT_TRUE(package);
    for (const uint32_t type : {0, 8, 9, 10}) EXPECT_EQ(package->IsFeatureType(type), type == 9);
    EXPECT_EQ(package->GetValue(), 0U);
    package->SetValue(77);
    EXPECT_EQ(package->GetValue(), 77U);
    EXPECT_EQ(package->GetData(), nullptr);

    package->ResetJob();
    EXPECT_FALSE(package->Attach(0, nullptr, nullptr));
    EXPECT_FALSE(package->IsPageReduced(nullptr, 1, nullptr));
    EXPECT_FALSE(package->ComputeReduction(0, 0, nullptr));
    EXPECT_TRUE(package->ScaleRect(nullptr));
    EXPECT_TRUE(package->OnPage(kPclXlPage, nullptr, nullptr, 0, nullptr, nullptr, 1, nullptr));
}

TEST_F(FeatureSet, PrintsWithoutAPageObjectOrARecord) {
    StartJob(MarkKind::Watermark);
    package->OnPage(kPclXlPage, nullptr, &job, kPassBeforeContent, nullptr, nullptr, 1, nullptr);
    EXPECT_EQ(job.output.Stream(), library.stream);
}

TEST_F(FeatureSet, AttachTellsWhetherTheMarkFollowsTheContent) {
    EXPECT_FALSE(StartJob());
    EXPECT_TRUE(StartJob(MarkKind::IDTracking));
    EXPECT_FALSE(StartJob(MarkKind::Watermark));

    for (const HostFlag forcing : {driver.Device().ForcesOverprint(), driver.UI().RendersPageImage()}) {
        forcing.Set(true);
        EXPECT_TRUE(StartJob());
        EXPECT_TRUE(HasMark(Pass(kPassAfterContent, {})));
        EXPECT_TRUE(library.calls.at(0).record.maskOutput);
        forcing.Set(false);
    }
}

TEST_F(FeatureSet, LeavesThePagesAloneWhenNothingAsksForAMark) {
    const std::pair<const char*, std::function<void()>> kCases[] = {
        {"no block", [&] { driver.DeletePluginData(SecurityPkgPluginData::kId, 0); }},
        {"short block", [&] { driver.Block()->header.size -= 4; }},
        // Its last fields lie behind the DEVMODE's end, where they still seem to choose the mark.
        {"block cut by the DEVMODE's end", [&] { driver.devMode.Public().dmDriverExtra -= 4; }},
        {"off", [&] { driver.Block()->on = false; }},
        {"no installer", [&] { driver.hasInstaller = false; }},
        {"unmarked colour mode", [&] { Settings().Color().Set(ColorMode::Unmarked); }},
        {"other page description", [&] { pageDescription = 5; }},
        {"page takes no output", [&] { job.page.takesOutput = false; }},
    };
    for (const auto& [name, arrange] : kCases) {
        StartJob(MarkKind::Watermark);
        ASSERT_TRUE(HasMark(Print()));
        const standin::DevMode devMode = driver.devMode;
        arrange();
        StartJob();
        EXPECT_FALSE(HasMark(Print())) << name;
        EXPECT_THAT(library.calls, IsEmpty()) << name;

        driver.devMode = devMode;
        driver.hasInstaller = job.page.takesOutput = true;
        pageDescription = kPclXlPage;
    }
}

// The size of the host's buffer comes from a slot still to be confirmed. The job reads its block no further
// than that buffer, which ends where the readable memory does, and than the DEVMODE's own fields.
TEST_F(FeatureSet, ReadsItsBlockAsFarAsTheDevModeGoesWhateverTheHostSaysOfItsSize) {
    constexpr uint32_t kBelowThePublicPart = 40;
    Choose(MarkKind::Watermark);
    const SecurityPkgPluginData chosen = *driver.Block();
    standin::DevMode cut = driver.devMode;
    cut.Public().dmDriverExtra -= 4;
    const ByteView whole = driver.devMode.AsStored();
    const struct {
        uint32_t answer;
        ByteView given;
        std::optional<size_t> blockAt;
        bool marked;
    } cases[] = {
        // Nothing said: the DEVMODE's own fields bound it.
        {0, whole, {}, true},
        // No DEVMODE, and so no block.
        {1, whole, {}, false},
        {kBelowThePublicPart, whole, {}, false},
        {kBelowThePublicPart, BytesOf(chosen).first(kBelowThePublicPart), 0, false},
        // More than the fields claim: they bound it, and a block that they cut short is none.
        {UINT32_MAX, whole, {}, true},
        {UINT32_MAX, cut.AsStored(), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.answer << ", " << c.given.size() << " bytes given");
        GuardedDriver host(driver, c.given, {.size = c.answer, .blockAt = c.blockAt});
        standin::Job guardedJob(host);
        package = plugin.Create<CApiSecurityPkg>("CSecurityPkg");
        library.calls.clear();
        package->SetJobObject(&guardedJob);
        package->ResetJob();
        package->Attach(0, nullptr, &guardedJob);
        const HostPageRecord record{1, 0};
        const RECT rectangle{};
        for (const int32_t pass : {kPassBeforeContent, kPassAfterContent}) {
            package->OnPage(kPclXlPage, &guardedJob.page, &guardedJob, pass, &rectangle, nullptr, 1, &record);
        }
        EXPECT_EQ(HasMark(guardedJob.TakeOutput()), c.marked);
        EXPECT_EQ(library.calls.empty(), !c.marked);
    }
}

TEST_F(FeatureSet, ReadsTheBlocksTextsWithinTheirFields) {
    Choose(MarkKind::Watermark);
    SecurityPkgPluginData& stored = *driver.Block();
    std::ranges::fill(stored.entryName, L'x');
    stored.pageSelection = PageSelection::Specified;
    std::ranges::fill(stored.pageRange, ' ');
    stored.pageRange[79] = '2';
    stored.temporaryLists = '1';
    StartJob();
    EXPECT_THAT(MarkedPages(1, 21), ElementsAre(2));
}

TEST_F(FeatureSet, FindsBuiltInEntriesByPositionAndOthersByName) {
    StartJob(MarkKind::Watermark);
    EXPECT_EQ(FirstLineAsked(), L"Secret");
    driver.Block()->watermarkIndex = 2;
    EXPECT_EQ(FirstLineAsked(), strings->LoadString(IDS_SAMPLE));
    driver.Block()->watermarkIndex = 9;
    SetFieldText(driver.Block()->entryName, L"Gone");
    EXPECT_EQ(FirstLineAsked(), strings->LoadString(IDS_CONFIDENTIAL));
}

// A job after a sheet finds the second built-in watermark by its name in the language of the texts, on a new
// printer and in a list stored with the other table's texts, whatever texts that holds.
TEST_F(FeatureSet, TheReloadAfterASheetTellsTheTwoBuiltInEntriesOfOneTextApart) {
    const auto noJapaneseFont = WithoutJapaneseFonts();
    driver.Device().ForcesOverprint().Set(true);
    for (const auto& [languages, names, texts, earlier] : kBuiltInNamings) {
        for (const bool storedBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << languages << (storedBefore ? ", list stored before" : ""));
            ForgetSharedWatermarks(driver);
            if (storedBefore) {
                UseLanguages(earlier);
                StoreBuiltInWatermarks(driver);
            }
            UseLanguages(languages);
            driver.SetBlock({.on = true, .option = MarkKind::Watermark, .watermarkIndex = 0});
            StartJob();
            MarkedPages(1, 3);
            driver.Block()->watermarkIndex = 1;
            library.calls.clear();
            Print(4);
            ASSERT_FALSE(library.calls.empty()) << "the sheet reused the first entry's mark";
            EXPECT_EQ(library.calls[0].record.pattern.style, StyleCode::Italic);
            EXPECT_EQ(FieldText(library.calls[0].record.pattern.lines[0]), texts[1]);
        }
    }
}

TEST_F(FeatureSet, APositionPastAShortListPrintsItsBuiltInMarkAndNotAnEarlierJobs) {
    driver.SetBlock({.on = true, .option = MarkKind::Watermark});
    WriteRecords(driver, std::vector{watermark}, {});
    StartJob();
    ASSERT_TRUE(HasMark(Print()));

    driver.Block()->watermarkIndex = 3;
    package->ResetJob();
    package->Attach(0, nullptr, &job);
    EXPECT_TRUE(HasMark(Print(2)));
    EXPECT_STREQ(library.calls.back().record.pattern.lines[0], L"Copy");
}

// A job that could not read its tracking entries still keeps the user's watermarks in line with the image
// editor's list, which drops the record of an image that it no longer has.
TEST_F(FeatureSet, ATrackingListThatCouldNotBeReadLeavesTheWatermarksToBeWritten) {
    Choose(MarkKind::IDTracking);
    SecurityWatermarkRecord gone = watermark;
    SetFieldText(gone.name, L"Gone");
    gone.type = WatermarkType::Image;
    gone.predefined = 1;
    SetFieldText(gone.imagePath, L"gone.qie");
    WriteRecords(driver, {}, std::vector{watermark, gone});
    ListImages(L"new.qie");
    {
        const auto growing = GrowOnce({{driver.user, StoredList<IDTrackingRecord>::kNames.data}});
        StartJob();
    }
    driver.Block()->option = MarkKind::Watermark;
    Reload();
    const auto stored = ReadUserRecords<SecurityWatermarkRecord>(driver).records;
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(FieldText(stored[0].name), L"Mine");
}

// The host may hand over its DEVMODE in another place from one sheet to the next: the job's list is still
// the one that could not be read, and stays unwritten when the editor's list gains an image.
TEST_F(FeatureSet, AListThatCouldNotBeReadStaysUnwrittenWhenTheHostMovesItsDevMode) {
    Choose(MarkKind::Watermark);
    SecurityWatermarkRecord gone = watermark;
    SetFieldText(gone.name, L"Gone");
    gone.type = WatermarkType::Image;
    gone.predefined = 1;
    SetFieldText(gone.imagePath, L"gone.qie");
    WriteRecords(driver, {}, std::vector{watermark, gone});
    const Bytes before = driver.user.Get(StoredList<SecurityWatermarkRecord>::kNames.data);
    ListImages(L"new.qie");
    {
        const auto growing = GrowOnce({{driver.user, StoredList<SecurityWatermarkRecord>::kNames.data}});
        StartJob();
    }
    const auto* const settings = static_cast<const uint8_t*>(driver.GetPrivateDevMode());
    Bytes moved(settings, settings + static_cast<const PluginDataHeader*>(driver.GetPrivateDevMode())->size);
    driver.movedPrivateDevMode = moved.data();
    ListImages(L"new.qie,newer.qie");
    Reload();
    driver.movedPrivateDevMode = nullptr;
    EXPECT_EQ(driver.user.Get(StoredList<SecurityWatermarkRecord>::kNames.data), before);
}

// The job that comes with a page is taken for a page that may be marked. Until then the calls that bring
// none, such as the reduction's, go on with the job given before.
TEST_F(FeatureSet, TakesTheJobThatComesWithAPageOnlyWhenThePageMayBeMarked) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool taken;
    } cases[] = {
        {"marked page", [] {}, true},
        {"cancelled job",
         [&] {
             library.result = 1;
             messages.Expect(strings->LoadString(IDS_MSG_ID_EMBED_FAILED));
             Print();
             EXPECT_TRUE(package->IsCancelled());
             library.result = 0;
         },
         false},
        {"other page description", [&] { pageDescription = 5; }, false},
        {"unmarked colour mode", [&] { Settings().Color().Set(ColorMode::Unmarked); }, false},
    };
    for (const auto& [name, arrange, taken] : cases) {
        SCOPED_TRACE(name);
        StartJob(MarkKind::IDTracking);
        const standin::DevMode devMode = driver.devMode;
        standin::Job next(driver);
        arrange();
        package->OnPage(pageDescription, &next.page, &next, kPassBeforeContent, nullptr, nullptr, 1, nullptr);
        package->ComputeReduction(0, 0, nullptr);
        EXPECT_EQ(next.Scaling().HasScale(), taken);
        EXPECT_EQ(job.Scaling().HasScale(), !taken);

        driver.devMode = devMode;
        job.Scaling().HasScale().Set(false);
        pageDescription = kPclXlPage;
    }
}

// A page that comes without a job is marked for the job given before, and a first page that brings the
// job, for that one.
TEST_F(FeatureSet, MarksForTheJobGivenBeforeWhenAPageComesWithoutOne) {
    const HostPageRecord record{1, 0};
    StartJob(MarkKind::Watermark);
    package->OnPage(kPclXlPage, &job.page, nullptr, kPassBeforeContent, nullptr, nullptr, 1, &record);
    EXPECT_TRUE(HasMark(job.TakeOutput()));

    package = plugin.Create<CApiSecurityPkg>("CSecurityPkg");
    package->OnPage(kPclXlPage, &job.page, &job, kPassBeforeContent, nullptr, nullptr, 1, &record);
    EXPECT_TRUE(HasMark(job.TakeOutput()));
}

// Between pages the host may hand over its settings in another place, changed; the old place still holds
// what they were.
TEST_F(FeatureSet, ReadsTheHostsSettingsWhereTheHostNowKeepsThem) {
    StartJob(MarkKind::Watermark);
    ASSERT_TRUE(HasMark(Print(1)));
    const auto* const settings = static_cast<const uint8_t*>(driver.GetPrivateDevMode());
    Bytes moved(settings, settings + static_cast<const PluginDataHeader*>(driver.GetPrivateDevMode())->size);
    driver.movedPrivateDevMode = moved.data();
    Settings().Color().Set(ColorMode::Unmarked);
    const bool marked = HasMark(Print(2));
    driver.movedPrivateDevMode = nullptr;
    EXPECT_FALSE(marked);
}

// Each load looks at the screen's fonts again, so a face installed while a job prints is found by the
// job's next load.
TEST_F(FeatureSet, AFaceInstalledWhileAJobPrintsIsFoundByItsNextLoad) {
    bool installed = false;
    const auto fonts =
        FAKE(EnumFontFamiliesExA, [&](HDC, LOGFONTA*, FONTENUMPROCA found, LPARAM data, DWORD) {
            if (!installed) return 1;
            LOGFONTA font{.lfCharSet = ANSI_CHARSET};
            SetFieldText(font.lfFaceName, "Installed Later");
            return found(&font, nullptr, TRUETYPE_FONTTYPE, data);
        });
    Choose(MarkKind::Watermark);
    const auto builtIn = MakeDefaultWatermarks(driver, strings.get());
    std::vector<SecurityWatermarkRecord> shared(builtIn.begin(), builtIn.end());
    for (const wchar_t* name : {L"One", L"Two"}) {
        SetFieldText(watermark.name, name);
        SetFieldText(watermark.face, "Installed Later");
        SetFieldText(watermark.lineTexts[0], name);
        shared.push_back(watermark);
    }
    WriteRecords(driver, shared, std::vector<SecurityWatermarkRecord>());
    SetFieldText(block.entryName, L"One");
    driver.SetBlock(block);
    StartJob();
    Print(1);
    ASSERT_FALSE(library.calls.empty());
    EXPECT_STREQ(library.calls.back().record.pattern.face, "Arial");

    installed = true;
    SetFieldText(block.entryName, L"Two");
    driver.SetBlock(block);
    library.calls.clear();
    Reload();
    Print(2);
    ASSERT_FALSE(library.calls.empty());
    EXPECT_STREQ(library.calls.back().record.pattern.face, "Installed Later");
    EXPECT_STREQ(library.calls.back().record.pattern.lines[0], L"Two");
}

TEST_F(FeatureSet, APasswordEngagesTheLockOfAJobWithoutAMark) {
    StartJob();
    EXPECT_FALSE(Settings().LockEngaged());

    driver.SetPassword("sesame");
    StartJob(MarkKind::Watermark);
    EXPECT_FALSE(Settings().LockEngaged());

    Settings().LockReleased().Set(true);
    StartJob(MarkKind::None);
    EXPECT_TRUE(Settings().LockEngaged());
    EXPECT_FALSE(Settings().LockReleased());
}

// The password is the stored value's first 32 bytes, as on the page: a printer whose page is locked by a
// longer value locks its jobs too, and its tracking marks carry that password.
TEST_F(FeatureSet, ThePasswordIsTheFirst32BytesOfTheStoredValue) {
    Bytes stored(kStoredPasswordSize);
    CPasswordCipher().Encipher(stored, "key");
    stored.insert(stored.end(), kStoredPasswordSize, 0x5A);
    driver.shared.Set(kPasswordValue, stored);

    StartJob(MarkKind::None);
    EXPECT_TRUE(Settings().LockEngaged());
    const TrackingForm form = FirstRequest(MarkKind::IDTracking).tracking;
    EXPECT_EQ(Bytes(form.payload, form.payload + form.payloadLength), Joined({Hex("01 03"), AsBytes("key")}));
}

TEST_F(FeatureSet, TakesThePageInTheJobsOrientationUnlessThatIsFixed) {
    UseRoundPage();
    job.Flags().Orientation().Set(DMORIENT_LANDSCAPE);
    const SecurityPackageRecord turned = FirstRequest(MarkKind::Watermark);
    EXPECT_THAT(turned.pageBox, testing::FieldsAre(14, 806, 14, 590));
    EXPECT_EQ(turned.physicalWidth, 6841U);
    EXPECT_EQ(turned.physicalHeight, 5041U);

    Settings().FixedOrientation().Set(true);
    EXPECT_THAT(FirstRequest(MarkKind::Watermark).pageBox, testing::FieldsAre(14, 590, 14, 806));
    EXPECT_EQ(job.Flags().Orientation(), uint32_t{DMORIENT_LANDSCAPE});
}

TEST_F(FeatureSet, PrefersTheNewerPatternLibrary) {
    const auto fileAsked = [&] {
        FirstRequest(MarkKind::Watermark);
        package.reset();
        return library.calls[0].file;
    };
    EXPECT_EQ(fileAsked(), L"XRPLSW02.dll");
    library.withoutExport = {L"XRPLSW02.dll"};
    EXPECT_EQ(fileAsked(), L"XRPLSW01.dll");
    folder.Remove(L"XRPLSW02.dll");
    EXPECT_EQ(fileAsked(), L"XRPLSW01.dll");
}

TEST_F(FeatureSet, SaysOnEveryPageThatItsLibraryIsMissing) {
    folder.Remove(L"XRPLSW02.dll");
    folder.Remove(L"XRPLSW01.dll");
    library.withoutExport = {L"XRPLID01.dll"};
    for (const auto& [option, caption] : {std::pair(MarkKind::Watermark, L"Cannot load XRPLSW01.dll"),
                                          std::pair(MarkKind::IDTracking, L"Cannot load XRPLID01.dll")}) {
        StartJob(option);
        for (const uint32_t number : {1, 2}) {
            messages.Expect(L"XRSP60_X64.dll");
            const standin::JobOutput output = Print(number);
            EXPECT_EQ(output.bracketsOpened, 1);
            EXPECT_FALSE(HasMark(output));
            EXPECT_EQ(messages.shown.back().caption, caption);
            EXPECT_EQ(messages.shown.back().flags, UINT{MB_ICONHAND});
        }
        EXPECT_FALSE(package->IsCancelled());
    }
}

// A driver directory whose name the system's code page cannot spell, as a Polish one on a Western system.
class FeatureSetInAPolishFolder : public JobTest {
protected:
    FeatureSetInAPolishFolder() : JobTest(L"Łódź") {}
};

TEST_F(FeatureSetInAPolishFolder, TakesEachLibraryFromThatFolder) {
    // Without a network, an address comes from the IPv6 library.
    const auto noAddresses = FAKE(GetIpAddrTable, [](auto...) { return ERROR_NO_DATA; });
    const auto noAdapters = FAKE(GetAdaptersInfo, [](auto...) { return ERROR_NO_DATA; });
    watermark.lineKinds[1] = InfoItemKind::IpAddress;
    for (const auto& [option, file] :
         {std::pair(MarkKind::Watermark, L"XRPLSW02.dll"), {MarkKind::IDTracking, L"XRPLID01.dll"}}) {
        StartJob(option);
        EXPECT_TRUE(HasMark(Print())) << file;
        if (library.calls.empty()) continue;
        EXPECT_EQ(library.calls[0].file, file);
        if (option == MarkKind::Watermark) {
            EXPECT_EQ(FieldText(library.calls[0].record.pattern.lines[1]), L"2001:db8::1");
        }
    }
}

// The editor's request names the image in ANSI, so the image lies where ANSI can name it.
TEST_F(FeatureSetInAPolishFolder, ReadsAnImageThroughTheEditorInThatFolder) {
    const std::filesystem::path image = std::filesystem::temp_directory_path() /
                                        (L"polish-job-" + std::to_wstring(GetTickCount64()) + L".qie");
    std::filesystem::copy_file(driver.directory + L"nocopy.qie", image);
    watermark.type = WatermarkType::Image;
    SetFieldText(watermark.imagePath, image.wstring());
    StartJob(MarkKind::Watermark);
    EXPECT_TRUE(HasMark(Print()));
    EXPECT_FALSE(package->IsCancelled());
    EXPECT_EQ(library.calls.empty() ? 0 : library.calls[0].record.pattern.imageWidth, 2400u);
    std::filesystem::remove(image);
}

}  // namespace
