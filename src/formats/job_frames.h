// What a printer language needs before and after the one page of a job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The printer's own commands that choose the language, ahead of all else.
inline constexpr std::string_view kPclXlEmulation = "!R!SEM6;EXIT;";
inline constexpr std::string_view kPostScriptEmulation = "!R!SEM9;EXIT;\n";

struct PclXlPrinter {
    uint16_t classCode;  // 11, 20 or 21. Any other is announced as 2.1.
    bool color;
    bool letter;  // Else A4.
};

// Leaves the printer inside a portrait page of 600 units an inch, with a black brush and pen.
std::string PclXlSessionHeader(PclXlPrinter printer);
std::string PclXlEndOfJob();

// The page's size is in points.
std::string PostScriptPrologue(int width, int height);
inline constexpr std::string_view kPostScriptEndOfJob = "showpage\n%%EOF\n\x04";
