// The job-control language that surrounds a job's pages.
#pragma once

#include <functional>
#include <span>
#include <string_view>

// Hands its lines to the sink piece by piece and keeps no copy, since a value may be a password.
// Whatever a quoted value holds, it ends neither its string nor its line: control characters, bare
// double quotes and a backslash that would escape the closing quote are left out.
class PjlWriter {
public:
    using Sink = std::function<void(std::string_view)>;
    enum class Quotes { Bare, Escaped };

    explicit PjlWriter(Sink sink) : m_sink(std::move(sink)) {}

    void UniversalExit() const;
    void Job(std::string_view name) const;
    void EndOfJob(std::string_view name) const;
    void ClearReadyMessage() const;
    void EnterLanguage(std::string_view language) const;

    // The printers expect a blank behind every unquoted value but the resolution.
    void Set(std::string_view variable, std::string_view keyword) const;
    void SetResolution(int dotsPerInch) const;
    // With `Escaped`, the text has been through EscapeQuotes and keeps its double quotes.
    void SetText(std::string_view variable, std::string_view text, Quotes quotes = Quotes::Bare) const;

private:
    void Write(std::initializer_list<std::string_view> pieces) const;
    void EndWithString(std::string_view text, Quotes quotes = Quotes::Bare) const;
    // Hands over the runs of bytes that the string keeps, and tells whether the last of them is a
    // backslash that escapes whatever follows.
    static bool ForEachKeptRun(std::string_view text, Quotes quotes, const Sink& run);

    Sink m_sink;
};

// Puts a backslash before every double quote and backslash. `out` holds zeros, twice as many as the text.
void EscapeQuotes(std::string_view text, std::span<char> out);

// Keeps ASCII and half-width katakana, all that the oldest hosts may send, and clears the rest of the field.
void KeepSingleByteText(std::span<char> field);
