// The options behind driver.exe's command: "--name value" pairs and "--name" switches.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace standin {

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A command takes the options that it knows, then calls Finish before it does anything.
// All of these throw UsageError for a command line that makes no sense.
class Arguments {
public:
    explicit Arguments(std::span<wchar_t* const> words);

    std::optional<std::wstring> TakeText(const std::wstring& name);
    // Decimal, or hexadecimal behind 0x.
    std::optional<int> TakeNumber(const std::wstring& name, int smallest, int largest);
    // The position of the value among the words.
    std::optional<size_t> TakeWord(const std::wstring& name, std::span<const std::wstring_view> words);
    bool TakeSwitch(const std::wstring& name);
    void Finish() const;

private:
    std::map<std::wstring, std::optional<std::wstring>> m_options;
};

}  // namespace standin
