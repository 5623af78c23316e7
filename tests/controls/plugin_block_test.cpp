#include "controls/plugin_block.h"

#include <cstring>

#include "support/printer_test.h"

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

}  // namespace
