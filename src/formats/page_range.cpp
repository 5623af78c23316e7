#include "formats/page_range.h"

#include <algorithm>

namespace {

constexpr size_t kNowhere = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDigitsOnly(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The first word of the text.
std::string_view TrimSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find(' '));
}

// A number too large for a page stays beyond every page.
uint64_t ReadNumber(std::string_view text) {
    constexpr uint64_t kBeyondEveryPage = uint64_t{UINT32_MAX} + 1;
    uint64_t number = 0;
    for (const char c : text) {
        if (IsDigit(c)) number = std::min(number * 10 + (c - '0'), kBeyondEveryPage);
    }
    return number;
}

bool IsPageInSpan(uint32_t page, uint64_t end, uint64_t start) {
    if (end == 0) return page >= start;
    return page >= std::min(start, end) && page <= std::max(start, end);
}

bool IsPageInPart(uint32_t page, std::string_view part, bool isLastPart) {
    size_t dash = part.find('-');
    uint64_t start = ReadNumber(part.substr(0, dash));
    if (dash == kNowhere) return page == start;

    while (dash != kNowhere) {
        part.remove_prefix(dash + 1);
        dash = part.find('-');
        const uint64_t end = ReadNumber(part.substr(0, dash));
        // A stray dash at the end of the text is not an open range.
        if (isLastPart && dash == kNowhere && start == 0 && end == 0) return false;
        if (IsPageInSpan(page, end, start)) return true;
        start = end;
    }
    return false;
}

bool IsPageRangeValid(std::string_view part) {
    if (part.empty() || part.starts_with('-') || part.ends_with('-')) return false;
    const size_t dash = part.find('-');
    if (dash == kNowhere) return IsDigitsOnly(TrimSpaces(part));
    return dash == part.rfind('-') && IsDigitsOnly(TrimSpaces(part.substr(0, dash))) &&
           IsDigitsOnly(TrimSpaces(part.substr(dash + 1)));
}

}  // namespace

bool IsPageInList(uint32_t page, std::string_view text) {
    if (page == 0) return false;
    for (size_t comma = text.find(','); comma != kNowhere; comma = text.find(',')) {
        if (IsPageInPart(page, text.substr(0, comma), false)) return true;
        text.remove_prefix(comma + 1);
    }
    return IsPageInPart(page, text, true);
}

bool IsPageInRange(uint32_t page, std::string_view text) {
    return text.empty() ? page != 0 : IsPageInList(page, text);
}

bool IsPageListInputValid(std::string_view text) {
    bool inNumber = false;
    for (const char c : text) {
        if (c == '0' && !inNumber) return false;
        inNumber = IsDigit(c);
        if (!inNumber && c != '-' && c != ',') return false;
    }
    return true;
}

bool IsPageListValid(std::string_view text) {
    if (text.find(',') == kNowhere) return IsPageRangeValid(TrimSpaces(text));
    for (size_t comma = text.find(','); comma != kNowhere; comma = text.find(',')) {
        if (!IsPageRangeValid(text.substr(0, comma))) return false;
        text.remove_prefix(comma + 1);
    }
    return IsPageRangeValid(text);
}
