// driver.exe, the stand-in driver's program, run as a user or a script runs it.
#pragma once

#include <string>

#include "base/win32.h"

struct ProgramOutcome {
    DWORD exitCode = 1;
    std::string output;  // Both streams.
};

// Runs the driver.exe that lies beside the module under test, in `directory`, where its output is kept too.
ProgramOutcome RunDriverProgram(const std::wstring& arguments, const std::wstring& directory);
