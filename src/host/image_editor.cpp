#include "host/image_editor.h"

#include "base/code_page.h"
#include "host/driver_files.h"

std::string EditorFileName(std::wstring_view path) {
    const std::string name = Narrow(path, GetACP());
    return name.size() < sizeof IEProcessParam::fileName ? name : std::string();
}

CQIEEditIF::CQIEEditIF(std::wstring_view driverDirectory)
    : m_library(LoadSiblingLibrary(driverDirectory, kImageEditorLibrary)),
      m_entry(FindExport<void(IEProcessParam*)>(m_library.Get(), kEditorExport)) {}

bool CQIEEditIF::Process(IEProcessParam& request) const {
    if (!m_entry) return false;
    m_entry(&request);
    return request.result == 0;
}
