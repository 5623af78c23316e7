#include "host/image_editor.h"

#include "host/driver_files.h"

CQIEEditIF::CQIEEditIF(std::wstring_view driverDirectory)
    : m_library(LoadSiblingLibrary(driverDirectory, L"XRIEDIT.DLL")),
      m_entry(FindExport<void(IEProcessParam*)>(m_library.Get(), kEditorExport)) {}

bool CQIEEditIF::Process(IEProcessParam& request) const {
    if (!m_entry) return false;
    m_entry(&request);
    return request.result == 0;
}
