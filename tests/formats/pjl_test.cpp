#include "formats/pjl.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;

namespace {

std::string Quoted(std::string_view text, PjlWriter::Quotes quotes) {
    std::string line;
    PjlWriter([&](std::string_view piece) { line += piece; }).SetText("X", text, quotes);
    return line;
}

TEST(Pjl, NoValueEndsItsStringOrItsLine) {
    using enum PjlWriter::Quotes;
    const struct {
        std::string_view text;
        PjlWriter::Quotes quotes;
        std::string_view sent;
    } cases[] = {
        {"", Bare, ""},
        {"a\\b \x80\x9F\xE9\xFF", Bare, "a\\b \x80\x9F\xE9\xFF"},
        {"a\r\n@PJL RESET\r\n", Bare, "a@PJL RESET"},
        {"\x1B%-12345X\t\0\x7F"sv, Escaped, "%-12345X"},
        {R"("a\"b")", Bare, R"(a\b)"},
        {R"(a\"b\\)", Escaped, R"(a\"b\\)"},
        // A double-byte code page can swallow the backslash that guards a quote.
        {R"(a"b\\"c)", Escaped, R"(ab\\c)"},
        // A backslash of its own before the closing quote would escape it.
        {R"(mail\)", Bare, "mail"},
        {R"(a\\)", Bare, R"(a\\)"},
        {"a\\\\\\\r\n", Bare, R"(a\\)"},
        {R"(a\")", Bare, "a"},
        {R"(a\\\)", Escaped, R"(a\\)"},
        {R"(a\")", Escaped, R"(a\")"},
    };
    for (const auto& [text, quotes, sent] : cases) {
        EXPECT_EQ(Quoted(text, quotes), "@PJL SET X=\"" + std::string(sent) + "\"\r\n");
    }
}

TEST(Pjl, EscapingStaysWithinItsBuffer) {
    std::vector<char> out(8);
    EscapeQuotes(R"("\"\"\)", out);
    EXPECT_EQ(std::string(out.begin(), out.end()), R"(\"\\\"\\)");
}

TEST(Pjl, SingleByteTextKeepsAsciiAndKatakana) {
    std::string field = "\x1F \x7F\x80\x9F\xA0\xDF\xE0z\0old"s;
    KeepSingleByteText(field);
    EXPECT_EQ(field, " \x7F\xA0\xDFz"s + std::string(8, '\0'));
}

}  // namespace
