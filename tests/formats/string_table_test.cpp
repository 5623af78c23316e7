#include "formats/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::optional<std::u16string> Look(ByteView data, uint32_t id, uint16_t language = 9) {
    StringTable table(data);
    table.SeekLanguage(language);
    char16_t text[1000];
    const std::optional<size_t> length = table.GetString(id, text);
    return length ? std::optional(std::u16string(text, *length)) : std::nullopt;
}

Bytes InUtf16(std::string_view text) {
    Bytes data{0xFF, 0xFE};
    for (const char c : text) data.insert(data.end(), {static_cast<uint8_t>(c), 0});
    return data;
}

TEST(StringTable, FindsAnEntryInEitherEncoding) {
    const struct {
        const char* section;
        std::optional<std::u16string> text;
    } cases[] = {
        {"1000 \"long\"\n100 \"short\"\n100 \"again\"\n", u"short"},
        {" \t0100 = \"padded\"\r\n", u"padded"},
        {"x100 \"no\"\n2100 \"no\"\n", std::nullopt},
        {"1 \"[None]\"\n100 \"yes\"\n", u"yes"},
        {"1 \"a\n[b\"\n100 \"no\"\n", std::nullopt},
        {"1 \"quoted\n100 is no id\"\n", std::nullopt},
        {"// one \" quote\n100 \"hidden\"\n", std::nullopt},
        {"100 \"jo\" \"\"\r\n\t\"ined\" // \"not this\"\n", u"joined"},
        {"100 \"\"\n\n", u""},
        {"100 \"caf\xE9\"\n", u"café"},
        {"100 \"never closed", u"never close"},
        {"100 no quote at all", std::nullopt},
    };
    for (const auto& [section, text] : cases) {
        const std::string table = std::string("//\n[0009]\n") + section;
        EXPECT_EQ(Look(AsBytes(table), 100), text) << section;
        EXPECT_EQ(Look(InUtf16(table), 100), text) << section;
    }
}

TEST(StringTable, TakesTheExactLanguageBeforeItsPrimaryOne) {
    const ByteView table = AsBytes("// [0019]\n[0007]\n1 \"any\"\n[0807]\n1 \"Swiss\"\n");
    EXPECT_EQ(Look(table, 1, 0x0807), u"Swiss");
    EXPECT_EQ(Look(table, 1, 0x0407), u"any");
    EXPECT_EQ(Look(table, 1, 0x0419), std::nullopt);
}

TEST(StringTable, CutsATextAt400Characters) {
    const std::string table = "//\n[0009]\n1 \"" + std::string(500, 'a') + "\"\n";
    EXPECT_EQ(Look(AsBytes(table), 1), std::u16string(400, 'a'));
}

TEST(StringTable, RefusesBigEndianTables) {
    EXPECT_EQ(Look(AsBytes("\xFE\xFF\n[0009]\n1 \"text\"\n"), 1), std::nullopt);
}

}  // namespace
