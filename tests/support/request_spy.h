// Listens in on the module's calls to a real pattern library.
#pragma once

#include <string>

#include "driver/import_redirect.h"

// One at a time. The module must look the library up while the spy is there.
class RequestSpy {
public:
    explicit RequestSpy(HMODULE module);

    // Of the last request.
    std::wstring FirstLine() const;

private:
    standin::ImportRedirect m_lookUp;
};
