#include "formats/id_payload.h"

#include <gmock/gmock.h>

#include "support/bytes.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

class IdPayload : public testing::Test {
protected:
    std::array<uint8_t, IDTData::kCapacity> buffer{};
    IDTData payload{buffer};
};

TEST_F(IdPayload, ItemsAreBigEndianAndEmptyOnesAreLeftOut) {
    EXPECT_TRUE(payload.PutWideString(IDTDataTag::JobName, u""));
    payload.PutWideString(IDTDataTag::UserName, u"An\u20AC");
    payload.PutU32(IDTDataTag::JobId, 1234);
    payload.AddDate(2026, 12, 19);
    payload.AddTime(23, 59, 1);
    EXPECT_THAT(payload.GetBuffer(), ElementsAreArray(Hex("04 06 00 41 00 6E 20 AC  07 04 00 00 04 D2  "
                                                          "02 04 07 EA 0C 13  03 03 17 3B 01")));
}

TEST_F(IdPayload, LongValuesGoOnInContinuationItems) {
    payload.PutWideString(IDTDataTag::UserText, std::u16string(127, 0x0101));
    payload.PutWideString(IDTDataTag::UserText, std::u16string(128, 0x0202));
    payload.PutBytes(IDTDataTag::Password, Bytes(256, 3));
    EXPECT_THAT(payload.GetBuffer(),
                ElementsAreArray(Joined({Hex("0E FE"), Bytes(254, 1), Hex("0E FE"), Bytes(254, 2),
                                         Hex("FE 02 02 02"), Hex("01 FF"), Bytes(255, 3), Hex("FE 01 03")})));
}

TEST_F(IdPayload, AnItemThatWouldReachTheLastByteIsRefusedWhole) {
    ASSERT_TRUE(payload.PutBytes(IDTDataTag::Password, Bytes(3167, 1)));
    ASSERT_EQ(payload.GetBuffer().size(), 3193U);
    EXPECT_FALSE(payload.PutBytes(IDTDataTag::Password, Bytes(5, 1)));
    EXPECT_THAT(std::span(buffer).subspan(3193), Each(0));
    EXPECT_TRUE(payload.PutU32(IDTDataTag::JobId, 1));
    EXPECT_EQ(payload.GetBuffer().size(), 3199U);
}

TEST(Addresses, AreReadFromTheirTextsOrElseZeros) {
    EXPECT_THAT(ParseMACAddress("00-1A-2B-3C-4D-FE"), ElementsAre(0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFE));
    EXPECT_THAT(ParseIPv4Address("192.168.1.20"), ElementsAre(192, 168, 1, 20));
    for (const char* text : {"", "11-22-33", "2001:db8::1", "10.1.2"}) {
        EXPECT_THAT(ParseMACAddress(text), Each(0)) << text;
        EXPECT_THAT(ParseIPv4Address(text), Each(0)) << text;
    }
}

}  // namespace
