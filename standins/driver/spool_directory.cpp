/*
 * Builds a temporary system directory with copies of the driver's image files, and makes the given
 * modules see it as the real one until the object is destroyed.
 */
#include "driver/spool_directory.h"

#include "base/files.h"
#include "formats/text.h"
#include "host/image_editor.h"

namespace standin {

namespace fs = std::filesystem;

SpoolDirectory::SpoolDirectory(const Modules& modules, const std::wstring& driverDirectory)
    : m_system(fs::temp_directory_path() / (L"system-" + std::to_wstring(GetCurrentProcessId()))),
      m_redirect(REDIRECT_IMPORT(modules, GetSystemDirectoryW, [this](wchar_t* buffer, UINT size) {
          SetFieldText(std::span(buffer, size), m_system.native());
          // The length excludes the terminator, as with the real function.
          return static_cast<UINT>(m_system.native().size());
      })) {
    const fs::path drivers = m_system / LR"(spool\drivers\x64\3)";
    fs::create_directories(drivers);
    for (const fs::path& file : fs::directory_iterator(driverDirectory)) {
        if (HasExtension(file.native(), kEditorImageExtension)) {
            CopyFileW(file.c_str(), (drivers / file.filename()).c_str(), FALSE);
        }
    }
}

SpoolDirectory::~SpoolDirectory() {
    // A file that cannot be deleted must not make the destructor throw.
    std::error_code ignored;
    fs::remove_all(m_system, ignored);
}

}  // namespace standin
