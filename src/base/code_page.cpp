#include "base/code_page.h"

#include <algorithm>

#include "base/debug.h"
#include "formats/text.h"

void ReportConversionFailure(const char* owner) {
    DebugPrint("%s::CopyString(): Error - Could not convert the string!\n", owner);
}

UINT ScriptCodePage() {
    constexpr UINT kScripts[] = {874, 932, 936, 949, 950, 1250, 1251, 1253, 1254, 1255, 1256};
    const UINT codePage = GetACP();
    return std::ranges::count(kScripts, codePage) ? codePage : kByteMapping;
}

std::wstring Widen(std::string_view text, UINT codePage, const char* owner) {
    std::wstring wide(text.size(), L'\0');
    if (codePage == kByteMapping || text.empty()) {
        std::ranges::transform(text, wide.begin(),
                               [](char byte) { return static_cast<unsigned char>(byte); });
        return wide;
    }
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    if (wide.empty()) ReportConversionFailure(owner);
    return wide;
}

std::string Narrow(std::wstring_view text, UINT codePage, const char* owner) {
    if (codePage == kByteMapping || text.empty()) return {text.begin(), text.end()};
    constexpr size_t kMaxBytesPerUnit = 4;
    std::string narrow(text.size() * kMaxBytesPerUnit, '\0');
    narrow.resize(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    if (narrow.empty()) ReportConversionFailure(owner);
    return narrow;
}

std::string NarrowToFit(std::wstring_view text, UINT codePage, size_t maxBytes, const char* owner) {
    for (text = CutText(text, maxBytes);; text = CutText(text, text.size() - 1)) {
        std::string narrow = Narrow(text, codePage, owner);
        if (narrow.size() <= maxBytes) return narrow;
    }
}
