// Page-range texts such as "1,3,5-12": which pages they name, and what a user may type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The most characters that a user can enter.
constexpr size_t kMaxPageListLength = 40;

// Whether the text names the page; pages count from 1. Any text is understood: "12-5" is 5 to 12,
// "5-" has no end, "1-3-5" is two ranges, and characters that mean nothing are skipped.
bool IsPageInList(uint32_t page, std::string_view text);

// The same for a job, where an empty text stands for every page.
bool IsPageInRange(uint32_t page, std::string_view text);

// Whether the text may stand in the edit while the user types: "1," may, "1,0" may not.
bool IsPageListInputValid(std::string_view text);

// Whether the text is a finished list of numbers and closed ranges.
bool IsPageListValid(std::string_view text);
