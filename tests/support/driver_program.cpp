/*
 * Sends both output streams of the program to one log file, waits for it to end, and returns the
 * log's text with the exit code.
 */
#include "support/driver_program.h"

#include <cstdint>
#include <cstdlib>

#include "base/files.h"
#include "base/handles.h"

ProgramOutcome RunDriverProgram(const std::wstring& arguments, const std::wstring& directory) {
    const std::wstring log = directory + L"driver output.txt";
    ProgramOutcome outcome;
    {
        // The child can write to the log only because its handle is inheritable and CreateProcessW
        // is told to pass such handles on.
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        const UniqueKernelHandle output(CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        std::wstring command =
            L'"' + std::wstring(_wgetenv(L"SECPKG_DRIVER_DIR")) + L"/driver.exe\" " + arguments;
        STARTUPINFOW startup{.cb = sizeof startup,
                             .dwFlags = STARTF_USESTDHANDLES,
                             .hStdOutput = output.Get(),
                             .hStdError = output.Get()};
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, directory.c_str(),
                            &startup, &started)) {
            // Not started: the outcome keeps exit code 1 and an empty output.
            return outcome;
        }
        const UniqueKernelHandle process(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        WaitForSingleObject(process.Get(), INFINITE);
        GetExitCodeProcess(process.Get(), &outcome.exitCode);
    }
    // Read once the scope above has closed this side's handle to the log. A log that can't be read
    // gives an empty output.
    const Bytes written = ReadWholeFile(log, SIZE_MAX).value_or(Bytes());
    outcome.output.assign(written.begin(), written.end());
    return outcome;
}
