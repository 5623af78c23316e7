// Takes the spooler's place for some modules, so that their raw jobs are caught without a printer.
#pragma once

#include <functional>
#include <string>

#include "driver/import_redirect.h"

namespace standin {

struct SpooledJob {
    std::wstring printer;
    DWORD access = 0;
    std::string document;
    std::string dataType;
    std::string bytes;
};

// One at a time, for one open printer at a time. Calls that come out of order fail.
class Spooler {
public:
    explicit Spooler(const Modules& modules);
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;

    bool IsPrinterOpen() const { return m_state != State::Closed; }

    // What reaches the printer. As with the real spooler, that includes a document that is neither ended
    // nor aborted when its printer is closed.
    std::vector<SpooledJob> jobs;
    // Where set, each job is also written to this file. When that fails, so does the end of the document.
    std::wstring file;

private:
    enum class State { Closed, Open, InDocument, InPage };

    BOOL Open(std::wstring printer, DWORD access, HANDLE* handle);
    BOOL Move(HANDLE handle, State from, State to);
    BOOL Deliver();

    State m_state = State::Closed;
    SpooledJob m_job;
    std::vector<ImportRedirect> m_redirects;
};

}  // namespace standin
