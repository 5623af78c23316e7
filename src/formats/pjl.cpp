#include "formats/pjl.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

bool IsControl(char character) { return static_cast<uint8_t>(character) < 0x20 || character == 0x7F; }

}  // namespace

void PjlWriter::UniversalExit() const { m_sink("\x1B%-12345X"); }

void PjlWriter::Job(std::string_view name) const {
    m_sink("@PJL JOB NAME=");
    EndWithString(name);
}

void PjlWriter::EndOfJob(std::string_view name) const {
    m_sink("@PJL EOJ NAME=");
    EndWithString(name);
}

void PjlWriter::ClearReadyMessage() const { m_sink("@PJL RDYMSG DISPLAY=\"\"\r\n"); }

void PjlWriter::EnterLanguage(std::string_view language) const {
    Write({"@PJL ENTER LANGUAGE=", language, " \r\n"});
}

void PjlWriter::Set(std::string_view variable, std::string_view keyword) const {
    Write({"@PJL SET ", variable, "=", keyword, " \r\n"});
}

void PjlWriter::SetResolution(int dotsPerInch) const {
    Write({"@PJL SET RESOLUTION=", std::to_string(dotsPerInch), "\r\n"});
}

void PjlWriter::SetText(std::string_view variable, std::string_view text, Quotes quotes) const {
    Write({"@PJL SET ", variable, "="});
    EndWithString(text, quotes);
}

void PjlWriter::Write(std::initializer_list<std::string_view> pieces) const {
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) m_sink(piece);
    }
}

void PjlWriter::EndWithString(std::string_view text, Quotes quotes) const {
    // The printer reads a backslash as escaping the byte after it, so one left before the closing quote
    // would keep the string open over the lines that follow.
    if (ForEachKeptRun(text, quotes, [](std::string_view) {})) text = text.substr(0, text.rfind('\\'));
    m_sink("\"");
    ForEachKeptRun(text, quotes, [this](std::string_view run) { Write({run}); });
    m_sink("\"\r\n");
}

bool PjlWriter::ForEachKeptRun(std::string_view text, Quotes quotes, const Sink& run) {
    size_t unsent = 0;
    bool escapes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsControl(text[i]) || (text[i] == '"' && !(quotes == Quotes::Escaped && escapes))) {
            run(text.substr(unsent, i - unsent));
            unsent = i + 1;
        } else {
            escapes = text[i] == '\\' && !escapes;
        }
    }
    run(text.substr(unsent));
    return escapes;
}

void EscapeQuotes(std::string_view text, std::span<char> out) {
    size_t length = 0;
    for (const char character : text.substr(0, out.size() / 2)) {
        if (character == '"' || character == '\\') out[length++] = '\\';
        out[length++] = character;
    }
}

void KeepSingleByteText(std::span<char> field) {
    const auto isDropped = [](uint8_t byte) {
        return byte < 0x20 || (byte > 0x7F && byte < 0xA0) || byte > 0xDF;
    };
    const auto textEnd = std::find(field.begin(), field.end(), '\0');
    std::fill(std::remove_if(field.begin(), textEnd, isDropped), field.end(), '\0');
}
