#include "formats/page_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pages = std::vector<uint32_t>;

Pages FirstNineIn(std::string_view text) {
    Pages pages;
    for (uint32_t page = 0; page <= 9; ++page) {
        if (IsPageInList(page, text)) pages.push_back(page);
    }
    return pages;
}

TEST(PageRange, NamesItsPages) {
    const struct {
        const char* text;
        Pages pages;
    } cases[] = {
        {"1,3,5-7", {1, 3, 5, 6, 7}},
        {"7-", {7, 8, 9}},
        {"7-,2", {2, 7, 8, 9}},
        {"7-5", {5, 6, 7}},
        {"5-5", {5}},
        {"-2", {1, 2}},
        {"4-2-3", {2, 3, 4}},
        {"1-3-5", {1, 2, 3, 4, 5}},
        {"2 , x4", {2, 4}},
        {"1 2", {}},
        {"2,-", {2}},
        {"0", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstNineIn(c.text), c.pages) << c.text;
    EXPECT_TRUE(IsPageInList(12, "1 2"));
}

TEST(PageRange, HugeNumbersDoNotWrapOntoRealPages) {
    EXPECT_EQ(FirstNineIn("4294967297"), Pages{});
    EXPECT_EQ(FirstNineIn("18446744073709551618-"), Pages{});
    EXPECT_EQ(FirstNineIn("8-4294967298"), (Pages{8, 9}));
}

TEST(PageRange, EmptyTextSelectsEveryPageOfAJob) {
    EXPECT_TRUE(IsPageInRange(7, ""));
    EXPECT_FALSE(IsPageInRange(0, ""));
    EXPECT_FALSE(IsPageInRange(7, "1-6"));
}

TEST(PageRange, TypingAllowsUnfinishedListsButNoLeadingZeros) {
    for (const char* text : {"", "10", "1,20", "3-", "3,", "1,,"})
        EXPECT_TRUE(IsPageListInputValid(text)) << text;
    for (const char* text : {"0", "1,0", "3-05", "1 ", "1a", "1\xB2"})
        EXPECT_FALSE(IsPageListInputValid(text)) << text;
}

TEST(PageRange, FinishedListHasNumbersAndClosedRanges) {
    for (const char* text : {"1,3,5-12", "7", "12-5", "5-5", " 12", "12 ", "1, 2 - 3"}) {
        EXPECT_TRUE(IsPageListValid(text)) << text;
    }
    for (const char* text : {"", " ", "1,,3", "1,", ",1", "-5", "5-", "2,5-", "1-2-3", "1-x", "x,1"}) {
        EXPECT_FALSE(IsPageListValid(text)) << text;
    }
}

}  // namespace
