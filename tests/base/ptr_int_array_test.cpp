/*
 * Checks where an array of pointers puts and removes its items, how its capacity follows their
 * number, what it frees, and what it does without memory. The global operator new is replaced for
 * the whole program and fails while a NoMemory lives, so a test can exhaust the memory for a
 * single call. Scarce fails only its own allocation, which leaves the array itself able to grow.
 */
#include "base/ptr_int_array.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Other static objects may allocate before main, so the flag has to hold its value without an
// initializer that runs.
constinit bool g_memoryIsExhausted = false;

// Every allocation fails while one of these lives, as in a process that has no memory left.
struct NoMemory {
    NoMemory() { g_memoryIsExhausted = true; }
    ~NoMemory() { g_memoryIsExhausted = false; }
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
};

}  // namespace

void* operator new(size_t size) {
    // malloc may answer a request for zero bytes with null, which would look like exhausted memory
    // here.
    void* const block = g_memoryIsExhausted ? nullptr : std::malloc(std::max<size_t>(size, 1));
    if (!block) throw std::bad_alloc();
    return block;
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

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
    // A position past the end appends: 99 in an array of one item gives "bc".
    array.InsertAt("c", 1, 99);
    array.InsertAt("d");
    EXPECT_EQ(array.InsertAt("a", 1, 0), 4);
    EXPECT_EQ(Letters(array), "abcd");

    // With four items, 5 is refused with -1, and 4, just behind the last item, removes nothing and
    // returns the count. Then 1 leaves "acd" and -1 takes the last item.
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
    // 17 items take 20 places. Five fewer leave 12 items and exactly 8 empty places, which are
    // kept; the next removal makes that 9, and 11 items fit in 12.
    array.RemoveAt(0, 5);
    EXPECT_EQ(array.Capacity(), 20);
    array.RemoveAt(0);
    EXPECT_EQ(array.Capacity(), 12);
}

TEST(PtrIntArray, AFullBlockThatCannotGrowKeepsWhatItHolds) {
    CPtrIntArray<const char> array;
    for (const char* letter : {"a", "b", "c", "d"}) array.InsertAt(letter);
    const auto insertWithoutMemory = [&] {
        // Lives only as long as the call, because the expectations allocate too.
        const NoMemory none;
        return array.InsertAt("x", 1, 0);
    };
    EXPECT_EQ(insertWithoutMemory(), 0);
    EXPECT_EQ(Letters(array), "abcd");
    EXPECT_EQ(array.Capacity(), 4);
    EXPECT_EQ(array.InsertAt("e"), 5);
}

struct Counted {
    static inline int destroyed = 0;
    ~Counted() { ++destroyed; }
};

TEST(PtrIntArray, FreesTheItemsThatItStillHolds) {
    // Lives on the stack until after the check, so RemoveAt must not free it. The 4 are the single
    // item and the three allocated together.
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
    // The failed item leaves no gap: 3 directly follows 1.
    EXPECT_EQ(array.At(1)->value, 3);
}

}  // namespace
