// A user's or host's text in a job-control line: a job name, a login, an address.
#include <string>
#include <vector>

#include "formats/pjl.h"
#include "fuzz/input.h"

namespace {

// The value of a line `@PJL SET X="..."` that ends where it should, or nothing.
bool EndsItsStringAndLineOnce(const std::string& line, bool escaped) {
    constexpr std::string_view kStart = "@PJL SET X=\"";
    constexpr std::string_view kEnd = "\"\r\n";
    if (!line.starts_with(kStart) || !line.ends_with(kEnd)) return false;
    const std::string_view value = std::string_view(line).substr(kStart.size(), line.size() - 15);
    bool afterBackslash = false;
    for (const char c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
        if (c == '"' && !afterBackslash) return false;
        afterBackslash = escaped && c == '\\' && !afterBackslash;
    }
    return !afterBackslash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const bool escape = input.Take<uint8_t>() & 1;
    const ByteView rest = input.Rest();
    const std::string text(rest.begin(), rest.end());

    std::string line;
    const PjlWriter pjl([&](std::string_view piece) { line += piece; });
    if (escape) {
        std::vector<char> escaped(2 * text.size() + 1);
        EscapeQuotes(text, escaped);
        pjl.SetText("X", escaped.data(), PjlWriter::Quotes::Escaped);
    } else {
        pjl.SetText("X", text);
    }
    FUZZ_CHECK(EndsItsStringAndLineOnce(line, escape));

    std::vector<char> field(text.begin(), text.end());
    KeepSingleByteText(field);
    return 0;
}
