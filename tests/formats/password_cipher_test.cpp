#include "formats/password_cipher.h"

#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::ElementsAre;

// RFC 6229, the 40-bit key, at offsets 0 and 4096.
TEST(PasswordCipher, KeystreamIsRc4) {
    CPasswordCipher cipher;
    cipher.SetKey(Bytes{1, 2, 3, 4, 5});
    Bytes start(4096);
    Bytes later(8);
    cipher.Crypt(start);
    cipher.Crypt(later);
    start.resize(8);
    EXPECT_THAT(start, ElementsAre(0xb2, 0x39, 0x63, 0x05, 0xf0, 0x3d, 0xc0, 0x27));
    EXPECT_THAT(later, ElementsAre(0xff, 0x25, 0xb5, 0x89, 0x95, 0x99, 0x67, 0x07));
}

TEST(PasswordCipher, StoredFormIsTheTextUnderTheRepeatedMaskAndRc4) {
    Bytes stored(65);
    CPasswordCipher cipher;
    ASSERT_EQ(cipher.Encipher(stored, "\x01"), 65);

    cipher.SetKey(AsBytes("DevelopOnlyKy0"));
    cipher.Crypt(stored);
    EXPECT_EQ(std::string(stored.begin(), stored.end()),
              "EEVELOPMENT MASK, NOT FOR SHIPS!DEVELOPMENT MASK, NOT FOR SHIPS!D");
}

TEST(PasswordCipher, DecipheringGivesTheTextBackEveryTime) {
    CPasswordCipher cipher;
    Bytes stored(32);
    EXPECT_FALSE(CPasswordCipher::IsSet(stored));
    cipher.Encipher(stored, "open sesame");
    EXPECT_TRUE(CPasswordCipher::IsSet(stored));
    for (int round = 0; round < 2; ++round) {
        char text[32];
        EXPECT_EQ(cipher.Decipher(text, stored), 11);
        EXPECT_STREQ(text, "open sesame");
    }
}

TEST(PasswordCipher, ATextWithoutAnEndIsNoPassword) {
    CPasswordCipher cipher;
    Bytes stored(4);
    EXPECT_EQ(cipher.Encipher(stored, "fives"), -1);
    ASSERT_EQ(cipher.Encipher(stored, "four"), 4);
    char text[4] = {'x'};
    EXPECT_EQ(cipher.Decipher(text, {}), -1);
    EXPECT_EQ(text[0], 'x');
    EXPECT_EQ(cipher.Decipher(text, stored), -1);
    EXPECT_THAT(text, Each(0));
}

}  // namespace
