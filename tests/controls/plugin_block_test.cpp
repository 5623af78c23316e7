#include "controls/plugin_block.h"

#include <cstring>

#include "driver/property_sheet.h"
#include "formats/text.h"
#include "resource.h"
#include "support/guarded_driver.h"
#include "support/printer_test.h"
#include "support/user.h"

namespace {

using testing::ElementsAreArray;
using PageCopy = PrinterTest;

constexpr SecurityPkgPluginData kChosen{.on = 1, .entryName = L"Mine\0rest", .option = MarkKind::Watermark};

TEST_F(PageCopy, TheHostIsToldTheSizeAndGivenOneEmptyBlock) {
    Bytes buffer(205, 0xEE);
    EXPECT_EQ(DescribePluginBlock(1, buffer.data(), 1), UINT32_MAX);
    EXPECT_EQ(DescribePluginBlock(60003, nullptr, 1), 204U);
    EXPECT_EQ(DescribePluginBlock(60003, buffer.data(), 2), 204U);
    EXPECT_THAT(buffer, testing::Each(0xEE));

    EXPECT_EQ(DescribePluginBlock(60003, buffer.data(), 1), 204U);
    Bytes expected{0x64, 0x50, 0x74, 0x5A, 0x63, 0xEA, 0, 0, 0x5A, 0x01, 0, 0, 0xCC};
    expected.resize(204);
    expected.push_back(0xEE);
    EXPECT_EQ(buffer, expected);
}

TEST_F(PageCopy, TravelsToTheDevModeAndBackByteForByte) {
    driver.SetBlock({});
    StorePluginBlock(driver, kChosen, OtherBlock::GivesWay);
    EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(kChosen)));
    EXPECT_THAT(BytesOf(LoadPluginBlock(driver, nullptr).value()), ElementsAreArray(BytesOf(kChosen)));
}

TEST_F(PageCopy, WithoutABlockStartsFromNothingChosen) {
    driver.system.defaultBlock = kChosen;
    EXPECT_THAT(BytesOf(LoadPluginBlock(driver, &driver.system).value()),
                ElementsAreArray(BytesOf(SecurityPkgPluginData())));
    driver.system.defaultBlock.reset();
    EXPECT_FALSE(LoadPluginBlock(driver, &driver.system));
}

// Where the DEVMODE has no block the page starts from the host's default, which may be shorter than its size
// field says, or say less than a whole block. The page reads no further than the host fills it, and still
// holds a whole block, which takes the DEVMODE's empty place with today's header.
TEST_F(PageCopy, AHostsDefaultIsReadNoFurtherThanTheHostFillsIt) {
    struct NoRoomForTheBlock : standin::Driver {
        using Driver::Driver;
        void AddPluginData(const void* block) override {
            if (hasRoom) Driver::AddPluginData(block);
        }
        bool hasRoom = false;
    };
    const struct {
        uint32_t answer;
        uint32_t sizeField;
    } cases[] = {
        {16, sizeof kChosen}, {16, UINT32_MAX}, {8, sizeof kChosen}, {100, 100}, {sizeof kChosen, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " bytes, size field " << c.sizeField);
        NoRoomForTheBlock host(driver.name, driver.directory);
        SecurityPkgPluginData hostDefault = kChosen;
        hostDefault.header.size = c.sizeField;
        host.system.defaultBlock = hostDefault;
        host.system.defaultSize = c.answer;

        standin::PropertySheet sheet(host, plugin);
        sheet.Open();
        EXPECT_EQ(TextOf(sheet.PageWindow(), IDC_PAGE_WATERMARKS), L"[None]");
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Copy");
        host.hasRoom = true;
        ASSERT_TRUE(sheet.Ok());
        ASSERT_TRUE(host.Block());
        EXPECT_THAT(BytesOf(host.Block()->header), ElementsAreArray(BytesOf(SecurityPkgPluginData().header)));
        EXPECT_EQ(FieldText(host.Block()->entryName), L"Copy");
        EXPECT_EQ(host.Block()->on, 1U);
    }
}

TEST_F(PageCopy, AChosenMarkGetsANewBlockInPlaceOfAMissingShortOrOldOne) {
    StorePluginBlock(driver, {}, OtherBlock::GivesWay);
    EXPECT_FALSE(driver.Block());
    StorePluginBlock(driver, kChosen, OtherBlock::GivesWay);
    ASSERT_TRUE(driver.Block());
    EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(kChosen)));

    SecurityPkgPluginData shortBlock;
    shortBlock.header.size = 100;
    driver.devMode.Delete(SecurityPkgPluginData::kId);
    driver.AddPluginData(&shortBlock);
    EXPECT_FALSE(LoadPluginBlock(driver, nullptr));
    StorePluginBlock(driver, kChosen, OtherBlock::GivesWay);
    EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(kChosen)));

    // One that the collection has yet to convert names an entry of the old list.
    SecurityPkgPluginData old = kChosen;
    old.header.version = 290;
    driver.SetBlock(old);
    EXPECT_FALSE(LoadPluginBlock(driver, nullptr));
    StorePluginBlock(driver, kChosen, OtherBlock::Stays);
    EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(kChosen)));
}

// The page shows "[None]" over a block that it did not load, and the user accepts that.
TEST_F(PageCopy, NothingChosenTakesThePlaceOfABlockThatThePageDidNotLoad) {
    SecurityPkgPluginData old = kChosen;
    old.header.version = 290;
    SecurityPkgPluginData shortBlock = kChosen;
    shortBlock.header.size = 100;
    SecurityPkgPluginData foreign = kChosen;
    foreign.header.signature = 0;
    for (const SecurityPkgPluginData& other : {old, shortBlock, foreign}) {
        SCOPED_TRACE(testing::Message()
                     << "version " << other.header.version << ", size " << other.header.size);
        driver.SetBlock(other);
        StorePluginBlock(driver, {}, OtherBlock::Stays);
        EXPECT_EQ(std::memcmp(driver.Block(), &other, other.header.size), 0);

        StorePluginBlock(driver, {}, OtherBlock::GivesWay);
        ASSERT_TRUE(driver.Block());
        EXPECT_THAT(BytesOf(*driver.Block()), ElementsAreArray(BytesOf(SecurityPkgPluginData())));
    }
}

// The size of the host's buffer comes from a slot still to be confirmed. The page reads and writes its block
// no further than that buffer, which ends where the readable memory does, and than the DEVMODE's own fields.
TEST_F(PageCopy, ThePageShowsAndStoresWhatItCanReadOfTheDevModeWhateverTheHostSaysOfItsSize) {
    constexpr uint32_t kBelowThePublicPart = 40;
    {
        standin::PropertySheet sheet(driver, plugin);
        sheet.Open();
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Copy");
        ASSERT_TRUE(sheet.Ok());
    }
    const Bytes chosen(driver.devMode.AsStored().begin(), driver.devMode.AsStored().end());
    standin::DevMode cutDevMode = driver.devMode;
    cutDevMode.Public().dmDriverExtra -= 4;
    const Bytes cut(cutDevMode.AsStored().begin(), cutDevMode.AsStored().end());
    const struct {
        uint32_t answer;
        const Bytes& given;
        const wchar_t* shown;
        bool givesWay;  // Taking what the page shows, OK replaces the block.
    } cases[] = {
        // Nothing said: the DEVMODE's own fields bound it.
        {0, chosen, L"Copy", false},
        // No DEVMODE, and so no block that the page could show or replace.
        {1, chosen, L"[None]", false},
        {kBelowThePublicPart, chosen, L"[None]", false},
        // More than the fields claim: they bound it, and a block that they cut short is not the page's.
        {UINT32_MAX, chosen, L"Copy", false},
        {UINT32_MAX, cut, L"[None]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.answer << ", " << c.given.size() << " bytes given");
        {
            GuardedDriver host(driver, c.given, {.size = c.answer});
            standin::PropertySheet sheet(host, plugin);
            sheet.Open();
            EXPECT_EQ(TextOf(sheet.PageWindow(), IDC_PAGE_WATERMARKS), c.shown);
            ASSERT_TRUE(sheet.Ok());
            EXPECT_EQ(host.Replaced(), c.givesWay);
            EXPECT_THAT(host.Given(), ElementsAreArray(c.given));
            if (c.givesWay) {
                ASSERT_TRUE(host.Block());
                EXPECT_THAT(BytesOf(*host.Block()), ElementsAreArray(BytesOf(SecurityPkgPluginData())));
            }
        }
        // A chosen mark is written over the block in place where the page can read it whole, and takes
        // its place where it cannot.
        GuardedDriver host(driver, c.given, {.size = c.answer});
        standin::PropertySheet sheet(host, plugin);
        sheet.Open();
        Choose(sheet.PageWindow(), IDC_PAGE_WATERMARKS, L"Confidential 2");
        ASSERT_TRUE(sheet.Ok());
        EXPECT_EQ(host.Replaced(), c.shown != std::wstring_view(L"Copy"));
        ASSERT_TRUE(host.Block());
        EXPECT_EQ(FieldText(host.Block()->entryName), L"Confidential 2");
        EXPECT_EQ(host.Block()->on, 1U);
    }
}

}  // namespace
