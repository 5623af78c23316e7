#include <gmock/gmock.h>

#include "formats/bytes.h"
#include "host/records.h"

namespace {

TEST(RecordView, BitsAcrossBytesLeaveTheirNeighboursAlone) {
    Bytes word{0xFF, 0xFF, 0xFF, 0xFF};
    const HostBits<unsigned> bits(word.data(), 7, 8);
    bits.Set(0x102);
    EXPECT_THAT(word, testing::ElementsAre(0x7F, 0x81, 0xFF, 0xFF));
    EXPECT_EQ(bits.Get(), 2U);
}

TEST(RecordView, AMissingRecordReadsAsZerosAndIgnoresWrites) {
    const UIRecord missing(nullptr);
    missing.ColorLock().Set(true);
    missing.FixedLanguage().Set(7);
    EXPECT_FALSE(missing.ColorLock());
    EXPECT_EQ(missing.FixedLanguage().Get(), 0);
    EXPECT_TRUE(missing.TypedPassword().empty());
}

}  // namespace
