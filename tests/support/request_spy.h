// Listens in on the module's calls to a real pattern library.
#pragma once

#include <string>

#include "driver/import_redirect.h"
#include "host/package_request.h"

// One at a time. The module must look the library up while the spy is there.
class RequestSpy {
public:
    explicit RequestSpy(HMODULE module);

    // Of the last request, as the module made it: its buffers are gone.
    std::wstring FirstLine() const;
    SecurityPackageRecord LastRequest() const;

private:
    standin::ImportRedirect m_lookUp;
};
