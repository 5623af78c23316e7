#include "printing/spooler_job.h"

#include <winspool.h>

#include "base/code_page.h"
#include "base/windows_version.h"

namespace {

HANDLE OpenByName(std::wstring& name) {
    HANDLE printer = nullptr;
    if (GetWindowsVersion().isNT) {
        PRINTER_DEFAULTSW defaults{.DesiredAccess = PRINTER_ACCESS_USE};
        return OpenPrinterW(name.data(), &printer, &defaults) ? printer : nullptr;
    }
    PRINTER_DEFAULTSA defaults{.DesiredAccess = PRINTER_ALL_ACCESS};
    return OpenPrinterA(Narrow(name, ScriptCodePage()).data(), &printer, &defaults) ? printer : nullptr;
}

}  // namespace

SpoolerJob::SpoolerJob(std::wstring printerName) : m_printer(OpenByName(printerName)) {}

SpoolerJob::~SpoolerJob() {
    if (m_inDocument) AbortPrinter(Printer());
}

bool SpoolerJob::Start(std::string documentName) {
    std::string dataType = GetWindowsVersion().isNT ? "raw" : "RAW";
    DOC_INFO_1A document{.pDocName = documentName.data(), .pDatatype = dataType.data()};
    m_inDocument = StartDocPrinterA(Printer(), 1, reinterpret_cast<BYTE*>(&document)) != 0;
    m_intact = m_inDocument && StartPagePrinter(Printer());
    return m_intact;
}

void SpoolerJob::Write(ByteView bytes) {
    if (!m_intact || bytes.empty()) return;
    DWORD written = 0;
    m_intact = WritePrinter(Printer(), const_cast<uint8_t*>(bytes.data()), bytes.size(), &written) &&
               written == bytes.size();
}

bool SpoolerJob::Finish() {
    m_intact = m_intact && EndPagePrinter(Printer()) && EndDocPrinter(Printer());
    if (m_intact) m_inDocument = false;
    return m_intact;
}

void SpoolerJob::PrinterCloser::operator()(HANDLE printer) const { ClosePrinter(printer); }
