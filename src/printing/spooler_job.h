// One raw job of one page, written straight to a printer.
#pragma once

#include <string>

#include "base/handles.h"
#include "formats/bytes.h"

// A document that is started and not finished is aborted, so that nothing prints in part.
class SpoolerJob {
public:
    explicit SpoolerJob(std::wstring printerName);
    SpoolerJob(const SpoolerJob&) = delete;
    SpoolerJob& operator=(const SpoolerJob&) = delete;
    ~SpoolerJob();

    // Null when the printer did not open.
    HANDLE Printer() const { return m_printer.Get(); }

    bool Start(std::string documentName);
    // After a failed or short write nothing more is written, and the job cannot be finished.
    void Write(ByteView bytes);
    bool Finish();

private:
    struct PrinterCloser {
        void operator()(HANDLE printer) const;
    };

    UniqueHandle<HANDLE, PrinterCloser> m_printer;
    bool m_inDocument = false;
    bool m_intact = false;
};
