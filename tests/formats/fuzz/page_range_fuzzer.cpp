// A page-range text, as a user types it or as a per-job block carries it.
#include <string>

#include "formats/page_range.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const auto page = input.Take<uint32_t>();
    const ByteView rest = input.Rest();
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());

    FUZZ_CHECK(!IsPageInList(0, text));
    FUZZ_CHECK(IsPageInRange(page, text) == (text.empty() ? page != 0 : IsPageInList(page, text)));
    const bool valid = IsPageListValid(text);
    // A finished list of numbers names the pages that its numbers give.
    if (valid && text.find_first_not_of("0123456789") == std::string_view::npos && text.size() < 10 &&
        page != 0) {
        FUZZ_CHECK(IsPageInList(page, text) == (std::stoull(std::string(text)) == page));
    }
    IsPageListInputValid(text);
    return 0;
}
