/*
 * Loads the module from a directory and looks up two of its exports at once, so that a constructed
 * object is ready to create objects and run commands.
 */
#include "driver/plugin.h"

#include <stdexcept>

#include "base/code_page.h"
#include "base/files.h"

namespace standin {

std::wstring ProgramDirectory() {
    wchar_t program[MAX_PATH] = {};
    const std::wstring_view path(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
    // Only the file name is cut off, so another name can follow directly.
    return std::wstring(path.substr(0, path.size() - FileNameOf(path).size()));
}

PlugIn::PlugIn(const std::wstring& directory)
    : m_library(LoadLibraryW((directory + kModuleFile).c_str())),
      m_getClass(FindExport<GetClassFunction>(Module(), "GetClass")),
      m_runCommand(FindExport<CommandFunction>(Module(), "RunQZModuleCmd")) {
    if (!m_getClass || !m_runCommand) {
        throw std::runtime_error("cannot load " + Narrow(directory + kModuleFile, CP_UTF8));
    }
}

}  // namespace standin
