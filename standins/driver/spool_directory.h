// The module looks for the built-in images where the spooler keeps an installed driver's files. The
// stand-in installs nothing into Windows, so it shows the module a system directory of its own.
#pragma once

#include <filesystem>

#include "driver/import_redirect.h"

namespace standin {

class SpoolDirectory {
public:
    // It holds copies of the editor's images in `driverDirectory`.
    SpoolDirectory(const Modules& modules, const std::wstring& driverDirectory);
    SpoolDirectory(const SpoolDirectory&) = delete;
    SpoolDirectory& operator=(const SpoolDirectory&) = delete;
    ~SpoolDirectory();

private:
    std::filesystem::path m_system;
    ImportRedirect m_redirect;
};

}  // namespace standin
