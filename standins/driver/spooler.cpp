/*
 * Replaces the given modules' imports of the print calls with lambdas that gather one job in m_job
 * and step m_state from an open printer through document and page and back. Each step goes through
 * Move, which refuses a foreign handle or a wrong state, and a finished job ends in Deliver. The
 * lambdas hold `this`, which is also the printer handle that callers get.
 */
#include "driver/spooler.h"

#include <winspool.h>

#include <filesystem>
#include <fstream>

#include "base/code_page.h"

#define CATCH(function, ...) m_redirects.push_back(REDIRECT_IMPORT(modules, function, __VA_ARGS__))

namespace standin {

Spooler::Spooler(const Modules& modules) {
    CATCH(OpenPrinterW, [this](const wchar_t* name, HANDLE* handle, const PRINTER_DEFAULTSW* defaults) {
        return Open(name, defaults->DesiredAccess, handle);
    });
    CATCH(OpenPrinterA, [this](const char* name, HANDLE* handle, const PRINTER_DEFAULTSA* defaults) {
        return Open(Widen(name, GetACP()), defaults->DesiredAccess, handle);
    });
    CATCH(StartDocPrinterA, [this](HANDLE handle, DWORD level, const BYTE* info) {
        if (level != 1) return FALSE;
        const auto* const document = reinterpret_cast<const DOC_INFO_1A*>(info);
        m_job.document = document->pDocName;
        m_job.dataType = document->pDatatype;
        m_job.bytes.clear();
        return Move(handle, State::Open, State::InDocument);
    });
    CATCH(StartPagePrinter, [this](HANDLE handle) { return Move(handle, State::InDocument, State::InPage); });
    CATCH(WritePrinter, [this](HANDLE handle, const void* bytes, DWORD size, DWORD* written) {
        if (handle != this || m_state != State::InPage) return FALSE;
        m_job.bytes.append(static_cast<const char*>(bytes), size);
        *written = size;
        return TRUE;
    });
    CATCH(EndPagePrinter, [this](HANDLE handle) { return Move(handle, State::InPage, State::InDocument); });
    CATCH(EndDocPrinter,
          [this](HANDLE handle) { return Move(handle, State::InDocument, State::Open) && Deliver(); });
    // Relies on the order of the enumerators: above Open there is a document or a page, and either
    // can be aborted. The job is dropped without Deliver.
    CATCH(AbortPrinter,
          [this](HANDLE handle) { return m_state > State::Open && Move(handle, m_state, State::Open); });
    CATCH(ClosePrinter, [this](HANDLE handle) {
        if (m_state > State::Open) Deliver();
        return Move(handle, m_state, State::Closed);
    });
}

BOOL Spooler::Open(std::wstring printer, DWORD access, HANDLE* handle) {
    if (!Move(this, State::Closed, State::Open)) return FALSE;
    // This also clears what the last job left. Later documents on the same handle keep the printer
    // and the access, since StartDocPrinterA sets only the other fields.
    m_job = {std::move(printer), access};
    *handle = this;
    return TRUE;
}

BOOL Spooler::Move(HANDLE handle, State from, State to) {
    if (handle != this || m_state != from) return FALSE;
    m_state = to;
    return TRUE;
}

BOOL Spooler::Deliver() {
    if (!file.empty()) {
        std::ofstream out(std::filesystem::path(file), std::ios::binary);
        // The flush brings out a write error while it can still be reported. After a failure the
        // job is not added to `jobs`.
        if (!(out << m_job.bytes << std::flush)) return FALSE;
    }
    jobs.push_back(m_job);
    return TRUE;
}

}  // namespace standin
