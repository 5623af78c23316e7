// Counts the GDI objects and device contexts that modules make and free, for as long as it lives. The
// system's own count answers 0 under Wine, so a leak is found by matching each handle with its deletion.
#pragma once

#include <map>
#include <vector>

#include "driver/import_redirect.h"

namespace standin {

class GdiLedger {
public:
    // The modules must stay loaded while the ledger lives.
    explicit GdiLedger(const Modules& modules);

    size_t Created() const { return m_created; }
    size_t Deleted() const { return m_deleted; }
    // Made while counting and not yet freed. What was made before is not counted when it is freed.
    size_t Left() const;

private:
    void Made(HANDLE handle);
    void Freed(HANDLE handle);

    std::map<HANDLE, size_t> m_live;
    size_t m_created = 0;
    size_t m_deleted = 0;
    std::vector<ImportRedirect> m_redirects;
};

}  // namespace standin
