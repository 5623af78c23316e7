// A string table: the module's own resource, or a damaged copy of one.
#include "formats/string_table.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const auto language = input.Take<uint16_t>();
    const uint32_t id = input.Take<uint16_t>() % 10000;
    const size_t room = input.Take<uint16_t>() % 500;

    StringTable table(input.Rest());
    if (!table.SeekLanguage(language) && !table.SeekLanguage(9)) return 0;
    std::vector<char16_t> text(room);
    const std::optional<size_t> length = table.GetString(id, text);
    FUZZ_CHECK(!length || *length <= std::min(room, StringTable::kMaxTextLength));
    return 0;
}
