/*
 * Splits a command line into options and hands them out by name. The constructor files each
 * "--name" with the word after it, if that word is not an option itself. Each Take method removes
 * the option that it reads, so that Finish can refuse whatever is left as unknown to the command.
 */
#include "program/arguments.h"

#include <cwchar>

#include "base/code_page.h"
#include "formats/text.h"

namespace standin {
namespace {

bool IsOption(std::wstring_view word) { return word.starts_with(L"--"); }

[[noreturn]] void Refuse(const std::wstring& word, const std::string& why) {
    throw UsageError(Narrow(word, CP_UTF8) + ' ' + why);
}

}  // namespace

Arguments::Arguments(std::span<wchar_t* const> words) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (!IsOption(words[i])) Refuse(words[i], "is not an option");
        // A name given twice shares one entry, so a later value replaces the earlier one.
        std::optional<std::wstring>& value = m_options[words[i]];
        if (i + 1 < words.size() && !IsOption(words[i + 1])) value = words[++i];
    }
}

std::optional<std::wstring> Arguments::TakeText(const std::wstring& name) {
    const auto option = m_options.extract(name);
    if (!option) return std::nullopt;
    if (!option.mapped()) Refuse(name, "needs a value");
    return option.mapped();
}

std::optional<int> Arguments::TakeNumber(const std::wstring& name, int smallest, int largest) {
    const std::optional<std::wstring> text = TakeText(name);
    if (!text) return std::nullopt;
    wchar_t* end = nullptr;
    // The base is chosen here, so 010 is ten and not octal.
    const long number = std::wcstol(text->c_str(), &end, text->starts_with(L"0x") ? 16 : 10);
    // An empty text leaves nothing behind the number either, so it has to be refused by itself;
    // *end catches a tail, as in 12x.
    if (text->empty() || *end || number < smallest || number > largest) {
        Refuse(name, Printf("needs a number from %d to %d", smallest, largest));
    }
    return number;
}

std::optional<size_t> Arguments::TakeWord(const std::wstring& name,
                                          std::span<const std::wstring_view> words) {
    const std::optional<std::wstring> text = TakeText(name);
    if (!text) return std::nullopt;
    std::string choices;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == *text) return i;
        choices += ' ' + Narrow(words[i], CP_UTF8);
    }
    Refuse(name, "needs one of:" + choices);
}

bool Arguments::TakeSwitch(const std::wstring& name) {
    const auto option = m_options.extract(name);
    // The word after a switch was filed as its value, so "--overprint yes" ends here.
    if (option && option.mapped()) Refuse(name, "takes no value");
    return !option.empty();
}

void Arguments::Finish() const {
    if (!m_options.empty()) Refuse(m_options.begin()->first, "is not an option of this command");
}

}  // namespace standin
