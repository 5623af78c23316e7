#include "formats/text.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(FieldText, StaysInsideAFieldWithoutATerminator) {
    const char full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(FieldText(full), "abc");
}

TEST(FieldText, IsStoredCutAndTerminatedWithNothingOldBehindIt) {
    char field[4] = "xyz";
    SetFieldText(field, "a");
    EXPECT_THAT(field, ElementsAre('a', 0, 0, 0));
    SetFieldText(field, "abcdef");
    EXPECT_THAT(field, ElementsAre('a', 'b', 'c', 0));

    char16_t wide[3];
    SetFieldText(wide, u"a\U0001F512");
    EXPECT_THAT(wide, ElementsAre(u'a', 0, 0));
}

TEST(IgnoringCase, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(EqualsIgnoringCase(L"Top Secret", L"tOP sECRET"));
    EXPECT_FALSE(EqualsIgnoringCase(L"É", L"é"));
    EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
}

}  // namespace
