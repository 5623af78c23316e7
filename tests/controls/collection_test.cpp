#include <cstring>
#include <utility>

#include "driver/property_sheet.h"
#include "formats/text.h"
#include "resource.h"
#include "support/guarded_driver.h"
#include "support/printer_test.h"
#include "support/user.h"

namespace {

using Block = SecurityPkgPluginData;
using testing::ElementsAreArray;

constexpr Block kChosen{.pageSelection = PageSelection::Specified,
                        .on = 1,
                        .entryName = L"Mine",
                        .pageRange = "1,3-5",
                        .frontCover = 1,
                        .option = MarkKind::Watermark,
                        .watermarkIndex = 7,
                        .idTrackingIndex = 1};
constexpr Block kDefault{.entryName = L"Confidential 1"};

Block Versioned(Block block, uint32_t version) {
    block.header.version = version;
    return block;
}

Block WithFirstWatermark(Block block) {
    SetFieldText(block.entryName, L"Confidential");
    block.watermarkIndex = 0;
    return block;
}

// The block as far as its first `kept` bytes, and zeros after them.
Block CutAt(Block block, size_t kept) {
    std::memset(reinterpret_cast<uint8_t*>(&block) + kept, 0, sizeof block - kept);
    return block;
}

// Adds the block to the DEVMODE, and then lets its header claim that size.
Block& Add(standin::DevMode& devMode, const Block& block, uint32_t size = sizeof(Block)) {
    devMode.Add(block.header);
    PluginDataHeader* const added = standin::FindBlock(devMode.Public(), Block::kId);
    added->size = size;
    return *reinterpret_cast<Block*>(added);
}

// An installer that notes when it is asked to name the language library.
struct RecordingInstaller : standin::Installer {
    RecordingInstaller(const std::wstring& printer, standin::ValueStore& shared, std::string& log)
        : Installer(printer, shared), calls(log) {}
    const wchar_t* FormatModuleNameW(const wchar_t* pattern) override {
        calls.append(" Format");
        return Installer::FormatModuleNameW(pattern);
    }
    std::string& calls;
};

// A host that notes in order its calls about the module's block and its strings, and that refreshes the
// collection while it deletes a block, as a host may.
struct RecordingDriver : standin::Driver {
    explicit RecordingDriver(const standin::Driver& like)
        : Driver(like.name, like.directory), recordingInstaller(like.name, shared, calls) {}

    void* FindPluginData(uint16_t id, int which) override {
        Note("Find");
        return Driver::FindPluginData(id, which);
    }
    void* FindPluginDataInBuffer(DEVMODEW* in, uint16_t id) override {
        Note("FindIn");
        return Driver::FindPluginDataInBuffer(in, id);
    }
    void DeletePluginData(uint16_t id, int which) override {
        Note("Delete");
        if (collection) collection->RefreshPrivateData();
        Driver::DeletePluginData(id, which);
    }
    void AddPluginData(const void* block) override {
        Note("Add");
        Driver::AddPluginData(block);
    }
    CApiModuleInstaller* GetInstaller() override {
        Note("GetInstaller");
        return hasInstaller ? &recordingInstaller : nullptr;
    }
    DEVMODEW* GetDevMode() override {
        Note("GetDevMode");
        return Driver::GetDevMode();
    }
    uint32_t GetDevModeSize() override {
        Note("GetDevModeSize");
        return Driver::GetDevModeSize();
    }
    const wchar_t* GetDriverDirectory() override {
        Note("GetDirectory");
        return Driver::GetDriverDirectory();
    }
    void* GetUIRecord() override {
        Note("GetUIRecord");
        return Driver::GetUIRecord();
    }
    Platform GetPlatform() override {
        Note("GetPlatform");
        return Driver::GetPlatform();
    }
    LANGID GetUILanguage() override {
        Note("GetUILanguage");
        return Driver::GetUILanguage();
    }

    void Note(std::string_view call) { calls.append(calls.empty() ? "" : " ").append(call); }

    std::string calls;
    RecordingInstaller recordingInstaller;
    CApiCtrlSetCollection* collection = nullptr;
};

// Its installer cannot be had: the host throws, or the memory runs out, while the strings are made.
struct FailingInstallerDriver : standin::Driver {
    explicit FailingInstallerDriver(const standin::Driver& like) : Driver(like.name, like.directory) {}
    CApiModuleInstaller* GetInstaller() override { throw std::bad_alloc(); }
};

class Collection : public PrinterTest {
protected:
    void ExpectValidated(const Block& expected) {
        collection->ValidatePrivateData(&driver);
        ASSERT_TRUE(driver.Block());
        EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(expected)));
        EXPECT_EQ(driver.GetDevModeSize(), driver.openedDevMode.AsStored().size() + sizeof(Block));
    }

    void Convert() { collection->ConvertPrivateData(&driver, &source.Public(), &destination.Public()); }

    const UniqueInterface<CApiCtrlSetCollection> collection =
        plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
    standin::DevMode source{L"Old"};
    standin::DevMode destination{L"New"};
};

TEST_F(Collection, OffersItsOnePageByKind) {
    const struct {
        uint32_t mask;
        int32_t count;
        bool offered;
    } cases[] = {{0, -1, false}, {1, 0, true}, {2, 1, true}, {3, 1, true}, {4, -1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(collection->GetCount(c.mask), c.count) << c.mask;
        EXPECT_EQ(collection->GetControlSet(0, c.mask) != nullptr, c.offered) << c.mask;
    }
    EXPECT_FALSE(collection->GetControlSet(1, 3));
    EXPECT_EQ(collection->GetControlSet(0, 2)->GetOwner(), collection.get());
}

TEST_F(Collection, ADevModeWithoutABlockGainsTheDefault) { ExpectValidated(kDefault); }

TEST_F(Collection, TheJapaneseDefaultNameHasNoNumber) {
    driver.UI().UsesFixedLanguage().Set(true);
    driver.UI().FixedLanguage().Set(0x0411);
    collection->ValidatePrivateData(&driver);
    ASSERT_TRUE(driver.Block());
    EXPECT_THAT(FieldText(driver.Block()->entryName),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(0x3000))));
}

TEST_F(Collection, NoDefaultIsAddedWithoutAnInstallerOrAUIRecord) {
    driver.hasInstaller = false;
    collection->ValidatePrivateData(&driver);
    driver.hasInstaller = true;
    driver.uiRecord.clear();
    collection->ValidatePrivateData(&driver);
    EXPECT_FALSE(driver.Block());
}

TEST_F(Collection, OldBlocksAreConvertedAndUnknownOnesReplaced) {
    // The version is a 32-bit number: 346 in its low half alone is no version of ours.
    const std::pair<uint32_t, Block> cases[] = {{283, kDefault},
                                                {284, WithFirstWatermark(kChosen)},
                                                {293, WithFirstWatermark(kChosen)},
                                                {294, kChosen},
                                                {346, kChosen},
                                                {347, kDefault},
                                                // Only the low half of the version is read.
                                                {0x1'015A, Versioned(kChosen, 0x1'015A)},
                                                {0x1'011C, WithFirstWatermark(Versioned(kChosen, 0x1'015A))}};
    for (const auto& [version, expected] : cases) {
        SCOPED_TRACE(version);
        driver.SetBlock(Versioned(kChosen, version));
        ExpectValidated(expected);
    }
}

TEST_F(Collection, DamagedBlocksAreReplaced) {
    for (const uint16_t version : {290, 346}) {
        for (const uint32_t size : {0U, 15U, 200U, 208U, UINT32_MAX}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", size " << size);
            driver.devMode = driver.openedDevMode;
            Add(driver.devMode, Versioned(kChosen, version), size);
            if (size < sizeof(Block))
                driver.devMode.Public().dmDriverExtra -= sizeof(Block) - std::max(size, 16U);
            ExpectValidated(kDefault);
        }
    }

    driver.SetBlock(kChosen);
    driver.Block()->header.signature = 0;
    ExpectValidated(kDefault);

    // A current header is kept even where the DEVMODE ends before its block does: every reader of the block
    // stops at the DEVMODE's end.
    driver.SetBlock(kChosen);
    driver.devMode.Public().dmDriverExtra -= 4;
    collection->ValidatePrivateData(&driver);
    ASSERT_TRUE(driver.Block());
    EXPECT_EQ(FieldText(driver.Block()->entryName), L"Mine");
}

// Read past the host's buffer, such a DEVMODE would end the host's process.
TEST_F(Collection, AnOldBlockIsReadAsFarAsTheHostsBufferGoesAndConvertedWithWhatItLacksZeroed) {
    constexpr uint32_t kIntoTheName = 60;
    constexpr uint32_t kIntoTheRange = 120;
    const struct {
        uint16_t version;
        uint32_t size;
        uint32_t inBuffer, claimed;  // Of the block's bytes, as far as the host's buffer and the fields go.
        std::optional<Block> expected;  // None where the host's DEVMODE is left as it is.
    } cases[] = {
        // The DEVMODE's fields claim more than the host's buffer holds.
        {300, 204, kIntoTheRange, 204, CutAt(kChosen, kIntoTheRange)},
        {290, 204, kIntoTheName, 204, WithFirstWatermark(CutAt(kChosen, kIntoTheName))},
        {300, UINT32_MAX, kIntoTheRange, 204, kDefault},
        // The DEVMODE ends inside the block.
        {300, 204, kIntoTheRange, kIntoTheRange, CutAt(kChosen, kIntoTheRange)},
        {290, 204, kIntoTheName, kIntoTheName, WithFirstWatermark(CutAt(kChosen, kIntoTheName))},
        // The host's buffer ends inside the header: nothing says what the block is, and it stays.
        {346, 204, 8, 204, {}},
        {300, 204, 8, 204, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", size " << c.size << ", "
                                        << c.inBuffer << " of it given, " << c.claimed << " claimed");
        standin::DevMode stored = driver.openedDevMode;
        const Block& block = Add(stored, Versioned(kChosen, c.version), c.size);
        stored.Public().dmDriverExtra -= sizeof(Block) - c.claimed;
        const auto* const start = reinterpret_cast<const uint8_t*>(&stored.Public());
        const ByteView given{start, reinterpret_cast<const uint8_t*>(&block) + c.inBuffer};
        GuardedDriver host(driver, given);

        const standin::PropertySheet sheet(host, plugin);
        EXPECT_EQ(host.Replaced(), c.expected.has_value());
        if (!c.expected) {
            EXPECT_THAT(host.Given(), ElementsAreArray(given));
            continue;
        }
        ASSERT_TRUE(host.Block());
        EXPECT_THAT(BytesOf(*host.Block()), ElementsAreArray(BytesOf(*c.expected)));
        EXPECT_EQ(host.GetDevModeSize(), host.openedDevMode.AsStored().size() + sizeof(Block));
    }
}

// The size of the host's buffer comes from a slot still to be confirmed. An answer that cannot be true loses
// no block and has nothing read past the buffer, which ends where the readable memory does.
TEST_F(Collection, ADevModeSizeThatCannotBeTrueLosesNoBlockAndReadsNothingPastIt) {
    constexpr uint32_t kBelowThePublicPart = 40;
    constexpr uint32_t kInsideThePublicPart = 100;
    const struct {
        uint32_t answer;
        uint16_t version;
        bool converted;
        Block expected;
    } cases[] = {
        // Nothing said: the DEVMODE's own fields bound it.
        {0, 346, false, kChosen},
        {0, 300, true, kChosen},
        // No DEVMODE: nothing is read, and nothing changes.
        {1, 346, false, kChosen},
        {1, 290, false, Versioned(kChosen, 290)},
        {kBelowThePublicPart, 346, false, kChosen},
        {kBelowThePublicPart, 300, false, Versioned(kChosen, 300)},
        // A DEVMODE that ends before the block that the host finds in it: the block is not read, and stays.
        {kInsideThePublicPart, 346, false, kChosen},
        {kInsideThePublicPart, 300, false, Versioned(kChosen, 300)},
        // More than the fields claim: they bound it.
        {UINT32_MAX, 346, false, kChosen},
        {UINT32_MAX, 300, true, kChosen},
        {UINT32_MAX, 290, true, WithFirstWatermark(kChosen)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.answer << ", version " << c.version);
        standin::DevMode stored = driver.openedDevMode;
        Add(stored, Versioned(kChosen, c.version));
        GuardedDriver host(driver, stored.AsStored(), {.size = c.answer});

        const standin::PropertySheet sheet(host, plugin);
        EXPECT_EQ(host.Replaced(), c.converted);
        EXPECT_EQ(standin::FindBlock(host.devMode.Public(), Block::kId) != nullptr, c.converted);
        ASSERT_TRUE(host.Block());
        EXPECT_THAT(BytesOf(*host.Block()), ElementsAreArray(BytesOf(c.expected)));
    }

    // A buffer with the block at its start, whose DEVMODE fields would lie past its end.
    const Block old = Versioned(kChosen, 300);
    const ByteView given = BytesOf(old).first(kBelowThePublicPart);
    GuardedDriver host(driver, given, {.size = kBelowThePublicPart, .blockAt = 0});
    const standin::PropertySheet sheet(host, plugin);
    EXPECT_FALSE(host.Replaced());
    EXPECT_FALSE(standin::FindBlock(host.devMode.Public(), Block::kId));
    EXPECT_THAT(host.Given(), ElementsAreArray(given));
}

TEST_F(Collection, AnOldBlockThatCannotBeConvertedNowIsLeftForALaterValidation) {
    // Without an installer the entry that it names in the old list cannot be reset.
    driver.SetBlock(Versioned(kChosen, 290));
    driver.hasInstaller = false;
    collection->ValidatePrivateData(&driver);
    ASSERT_TRUE(driver.Block());
    EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(Versioned(kChosen, 290))));
    driver.hasInstaller = true;
    ExpectValidated(WithFirstWatermark(kChosen));

    struct WithoutDevMode : standin::Driver {
        using Driver::Driver;
        DEVMODEW* GetDevMode() override { return nullptr; }
    } withoutDevMode(driver.name, driver.directory);
    // Without a DEVMODE to convert in, only an old block waits; one of no version of ours needs none to be
    // replaced.
    const std::pair<Block, Block> withoutDevModeCases[] = {{Versioned(kChosen, 290), Versioned(kChosen, 290)},
                                                           {Versioned(kChosen, 283), kDefault},
                                                           {Versioned(kChosen, 347), kDefault},
                                                           {kChosen, kChosen}};
    for (const auto& [stored, expected] : withoutDevModeCases) {
        SCOPED_TRACE(stored.header.version);
        withoutDevMode.SetBlock(stored);
        const UniqueInterface<CApiCtrlSetCollection> fresh =
            plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
        fresh->ValidatePrivateData(&withoutDevMode);
        ASSERT_TRUE(withoutDevMode.Block());
        EXPECT_THAT(BytesOf(*withoutDevMode.Block()), ElementsAreArray(BytesOf(expected)));
    }
}

// The host failed once while the strings were made, and the page works.
TEST_F(Collection, AChoiceAppliedOverAnOldBlockOutlivesTheNextValidation) {
    struct FailingOnce : standin::Driver {
        using Driver::Driver;
        CApiModuleInstaller* GetInstaller() override {
            if (std::exchange(failing, false)) throw std::bad_alloc();
            return Driver::GetInstaller();
        }
        bool failing = true;
    } host(driver.name, driver.directory);
    host.SetBlock(Versioned(kChosen, 290));
    {
        standin::PropertySheet sheet(host, plugin);
        ASSERT_EQ(host.Block()->header.version, 290U);
        sheet.Open();
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Copy");
        ASSERT_TRUE(sheet.Ok());
    }
    collection->ValidatePrivateData(&host);
    ASSERT_TRUE(host.Block());
    EXPECT_EQ(host.Block()->header.version, Block::kVersion);
    EXPECT_EQ(FieldText(host.Block()->entryName), L"Copy");
}

// The page shows "[None]" over a block that it did not load, and OK takes that: the block gives way to a
// current one that is off, which the next validation keeps. On a locked page the user chooses nothing, and
// the block stays for that validation. The password lets the user choose, even where nothing else may be
// edited.
TEST_F(Collection, NothingChosenOverABlockThatThePageDidNotLoadOutlivesTheNextValidation) {
    struct Host : standin::Driver {
        using Driver::Driver;
        CApiModuleInstaller* GetInstaller() override {
            if (std::exchange(failing, false)) throw std::bad_alloc();
            return Driver::GetInstaller();
        }
        DEVMODEW* GetDevMode() override { return away ? nullptr : Driver::GetDevMode(); }
        bool failing = false;
        bool away = false;  // While the sheet is made.
    };
    const struct {
        const char* what;
        uint16_t version;
        bool failing, away, locked, unlocked;
        Block validated;
    } cases[] = {
        {"the strings failed once", 290, true, false, false, false, Block()},
        {"no DEVMODE", 300, false, true, false, false, Block()},
        {"locked", 290, true, false, true, false, WithFirstWatermark(kChosen)},
        {"unlocked where not editable", 290, true, false, true, true, Block()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", version " << c.version);
        Host host(driver.name, driver.directory);
        host.failing = c.failing;
        host.away = c.away;
        if (c.locked) host.Lock("secret");
        host.editable = !c.unlocked;
        host.SetBlock(Versioned(kChosen, c.version));
        {
            standin::PropertySheet sheet(host, plugin);
            ASSERT_EQ(host.Block()->header.version, c.version);
            host.away = false;
            sheet.Open();
            if (c.unlocked) {
                const HWND lock = GetDlgItem(sheet.Window(), IDC_PAGE_LOCK);
                WithDialog([&] { SendMessageW(lock, WM_LBUTTONDOWN, MK_LBUTTON, 0); },
                           [](HWND dialog) {
                               Type(dialog, IDC_PASSWORD, L"secret");
                               Click(dialog, IDOK);
                           });
                ASSERT_TRUE(IsEnabled(sheet.PageWindow(), IDC_PAGE_WATERMARKS));
            }
            EXPECT_EQ(TextOf(sheet.PageWindow(), IDC_PAGE_WATERMARKS), L"[None]");
            ASSERT_TRUE(sheet.Ok());
        }
        collection->ValidatePrivateData(&host);
        ASSERT_TRUE(host.Block());
        EXPECT_THAT(BytesOf(*host.Block()), ElementsAreArray(BytesOf(c.validated)));
    }
}

TEST_F(Collection, TheHostsBlockStaysUntilItsReplacementIsReady) {
    // The strings are made once, for the first block that needs them.
    const struct {
        std::optional<uint32_t> version;
        uint32_t size;
        const char* calls;
    } cases[] = {
        {346, 204, "Find GetDevMode GetDevModeSize"},
        {300, 204, "Find GetDevMode GetDevModeSize FindIn FindIn FindIn Delete Add Find"},
        {290, 204,
         "Find GetDevMode GetDevModeSize FindIn FindIn GetDirectory GetInstaller Format GetUIRecord "
         "GetPlatform FindIn Delete Add Find"},
        {283, 204,
         "Find GetDevMode GetDevModeSize Delete GetUIRecord GetDirectory GetInstaller Format GetPlatform "
         "Add Find"},
        {std::nullopt, 204, "Find GetUIRecord GetDirectory GetInstaller Format GetPlatform Add Find"},
        // Converted with its old size, and then replaced after all.
        {300, 200,
         "Find GetDevMode GetDevModeSize FindIn FindIn FindIn Delete Add Find Delete GetUIRecord "
         "GetDirectory GetInstaller Format GetPlatform Add Find"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version.value_or(0) << ", size " << c.size);
        RecordingDriver host(driver);
        if (c.version) {
            Add(host.devMode, Versioned(kChosen, *c.version), c.size);
            host.devMode.Public().dmDriverExtra -= sizeof(Block) - c.size;
        }
        const UniqueInterface<CApiCtrlSetCollection> fresh =
            plugin.Create<CApiCtrlSetCollection>("CApiCtrlSetCollection");
        fresh->SetHostDriver(&host);
        host.collection = fresh.get();
        fresh->ValidatePrivateData(&host);
        EXPECT_EQ(host.calls, c.calls);

        host.calls.clear();
        fresh->RefreshPrivateData();
        EXPECT_EQ(host.calls, "Find");
    }
}

TEST_F(Collection, AHostThatFailsWhileTheStringsAreMadeLosesNoBlock) {
    FailingInstallerDriver failing(driver);
    failing.SetBlock(Versioned(kChosen, 290));
    EXPECT_NO_THROW(collection->ValidatePrivateData(&failing));
    ASSERT_TRUE(failing.Block());
    EXPECT_THAT(BytesOf(*failing.Block()), ElementsAreArray(BytesOf(Versioned(kChosen, 290))));

    // Without a block, nothing is added, and the exception stays with the module.
    failing.devMode = failing.openedDevMode;
    EXPECT_NO_THROW(collection->ValidatePrivateData(&failing));
    EXPECT_FALSE(failing.Block());

    // A conversion copies the body before it needs any string.
    Add(source, Versioned(kChosen, 290));
    const Block& to = Add(destination, kDefault);
    collection->ConvertPrivateData(&failing, &source.Public(), &destination.Public());
    EXPECT_THAT(BytesOf(to).subspan(16), ElementsAreArray(BytesOf(kChosen).subspan(16)));
}

TEST_F(Collection, ConversionCopiesTheBodyUnderTheDestinationsHeader) {
    Block& from = Add(source, Versioned(kChosen, 283));
    Convert();
    EXPECT_FALSE(standin::FindBlock(destination.Public(), Block::kId));

    const Block& to = Add(destination, kDefault);
    for (const auto& [version, expected] :
         {std::pair(283, kDefault), {300, kChosen}, {290, WithFirstWatermark(kChosen)}}) {
        from.header.version = version;
        Convert();
        EXPECT_THAT(BytesOf(to), ElementsAreArray(BytesOf(expected))) << version;
    }
}

TEST_F(Collection, AnOldEntryIsResetAsFarAsTheHostGivesTheStrings) {
    Add(source, Versioned(kChosen, 290));
    const Block& to = Add(destination, kDefault);
    Block withoutIndex = kChosen;
    withoutIndex.watermarkIndex = 0;

    // Without an installer nothing is reset; without a UI record the entry's name stays.
    driver.hasInstaller = false;
    Convert();
    EXPECT_THAT(BytesOf(to).subspan(16), ElementsAreArray(BytesOf(kChosen).subspan(16)));
    driver.hasInstaller = true;
    driver.uiRecord.clear();
    Convert();
    EXPECT_THAT(BytesOf(to).subspan(16), ElementsAreArray(BytesOf(withoutIndex).subspan(16)));
}

TEST_F(Collection, ConversionStopsAtTheEndOfEitherBlockAndEitherDevMode) {
    constexpr uint32_t kShort = offsetof(Block, pageRange);
    const struct {
        uint32_t sourceSize, sourceRoom, destinationSize, destinationRoom, copied;
    } cases[] = {
        {kShort, 204, 204, 204, kShort},
        {204, 204, kShort, 204, kShort},
        {UINT32_MAX, kShort, 204, 204, kShort},
        {UINT32_MAX, 204, UINT32_MAX, kShort, kShort},
        {204, 204, 0, kShort, kShort},
        {15, 204, 204, 204, 16},
        {204, 204, 15, 204, 16},
    };
    const standin::DevMode empty = source;
    for (const auto& c : cases) {
        source = destination = empty;
        Add(source, kChosen, c.sourceSize);
        const Block& to = Add(destination, {}, c.destinationSize);
        source.Public().dmDriverExtra -= sizeof(Block) - c.sourceRoom;
        destination.Public().dmDriverExtra -= sizeof(Block) - c.destinationRoom;
        Convert();

        Bytes expected(BytesOf(kChosen).begin() + 16, BytesOf(kChosen).begin() + c.copied);
        expected.resize(sizeof(Block) - 16);
        EXPECT_THAT(BytesOf(to).subspan(16), ElementsAreArray(expected)) << &c - cases;
    }
}

TEST_F(Collection, ResettingAnOldEntryStaysInsideAShortDestination) {
    Add(source, Versioned(kChosen, 290));
    const Block& to = Add(destination, kChosen, offsetof(Block, entryName));
    Convert();
    EXPECT_THAT(BytesOf(to).subspan(16), ElementsAreArray(BytesOf(kChosen).subspan(16)));
}

// A host may pass a null object. A driver object that is not there is never called through, and nothing
// changes; a DEVMODE that is not there is the host's to look in, and nothing is converted.
TEST_F(Collection, NothingIsCalledThroughAHostObjectThatIsNotThere) {
    RecordingDriver host(driver);
    Add(host.devMode, Versioned(kChosen, 290));
    const Bytes hosts(host.devMode.AsStored().begin(), host.devMode.AsStored().end());
    Add(source, Versioned(kChosen, 300));
    const Block& to = Add(destination, kDefault);
    collection->SetHostDriver(&host);

    collection->ValidatePrivateData(nullptr);
    collection->AttachHostData(nullptr);
    collection->ConvertPrivateData(nullptr, &source.Public(), &destination.Public());
    EXPECT_EQ(host.calls, "");
    EXPECT_THAT(host.devMode.AsStored(), ElementsAreArray(hosts));
    EXPECT_THAT(BytesOf(to), ElementsAreArray(BytesOf(kDefault)));

    collection->ConvertPrivateData(&host, nullptr, &destination.Public());
    collection->ConvertPrivateData(&host, &source.Public(), nullptr);
    EXPECT_EQ(host.calls, "FindIn FindIn FindIn FindIn");
    EXPECT_THAT(BytesOf(to), ElementsAreArray(BytesOf(kDefault)));
    collection->ConvertPrivateData(&host, &source.Public(), &destination.Public());
    EXPECT_THAT(BytesOf(to), ElementsAreArray(BytesOf(kChosen)));
}

TEST_F(Collection, AnExceptionOfTheHostsDoesNotLeaveTheConversion) {
    struct FailingDriver : standin::Driver {
        using Driver::Driver;
        void* FindPluginDataInBuffer(DEVMODEW*, uint16_t) override { throw std::bad_alloc(); }
    } failing(driver.name, driver.directory);
    EXPECT_NO_THROW(collection->ConvertPrivateData(&failing, &source.Public(), &destination.Public()));
}

}  // namespace
