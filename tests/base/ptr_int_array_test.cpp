#include "base/ptr_int_array.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Letters(const CPtrIntArray<const char>& array) {
    std::string letters;
    for (int i = 0; i < array.Count(); ++i) letters += *array.At(i);
    return letters;
}

TEST(PtrIntArray, InsertsAndRemovesByPosition) {
    CPtrIntArray<const char> array;
    EXPECT_EQ(array.InsertAt("x", 0), 0);
    array.InsertAt("b");
    array.InsertAt("c", 1, 99);
    array.InsertAt("d");
    EXPECT_EQ(array.InsertAt("a", 1, 0), 4);
    EXPECT_EQ(Letters(array), "abcd");

    EXPECT_EQ(array.RemoveAt(5), -1);
    EXPECT_EQ(array.RemoveAt(4), 4);
    EXPECT_EQ(array.RemoveAt(1), 3);
    EXPECT_EQ(array.RemoveAt(-1), 2);
    EXPECT_EQ(Letters(array), "ac");
    EXPECT_EQ(array.At(-1), nullptr);
    EXPECT_EQ(array.RemoveAt(0, 9), 0);
}

TEST(PtrIntArray, GrowsByFourAndShrinksWhenMoreThanEightStandEmpty) {
    CPtrIntArray<const char> array;
    for (int i = 0; i < 17; ++i) array.InsertAt("a");
    array.RemoveAt(0, 5);
    EXPECT_EQ(array.Capacity(), 20);
    array.RemoveAt(0);
    EXPECT_EQ(array.Capacity(), 12);
}

struct Counted {
    static inline int destroyed = 0;
    ~Counted() { ++destroyed; }
};

TEST(PtrIntArray, FreesTheItemsThatItStillHolds) {
    Counted removed;
    {
        CPtrIntArray<Counted> array;
        array.InsertAt(&removed);
        array.InsertAt(new Counted);
        array.InsertAt(new Counted[3], 3);
        array.RemoveAt(0);
    }
    EXPECT_EQ(Counted::destroyed, 4);
}

// Its memory runs out on demand.
struct Scarce {
    static inline bool exhausted = false;
    static void* operator new(size_t size, const std::nothrow_t&) noexcept {
        return exhausted ? nullptr : ::operator new(size, std::nothrow);
    }
    static void operator delete(void* item) noexcept { ::operator delete(item); }

    int value;
};

TEST(PtrIntArray, AnItemWithoutMemoryIsSkipped) {
    CPtrIntArray<Scarce> array;
    EXPECT_TRUE(array.Append({1}));
    Scarce::exhausted = true;
    EXPECT_FALSE(array.Append({2}));
    Scarce::exhausted = false;
    EXPECT_TRUE(array.Append({3}));
    ASSERT_EQ(array.Count(), 2);
    EXPECT_EQ(array.At(1)->value, 3);
}

}  // namespace
