#include "support/request_spy.h"

#include <bit>

#include "base/handles.h"
#include "formats/text.h"
#include "host/package_request.h"

namespace {

CreatePackageDataFunction* g_library = nullptr;
std::wstring g_firstLine;

void NoteAndPassOn(SecurityPackageRecord* request) {
    g_firstLine = FieldText(request->pattern.lines[0]);
    g_library(request);
}

}  // namespace

RequestSpy::RequestSpy(HMODULE module)
    : m_lookUp(REDIRECT_IMPORT({module}, GetProcAddress, [](HMODULE library, const char* name) {
          if (std::string_view(name) != kCreatePackageDataExport) return GetProcAddress(library, name);
          g_library = FindExport<CreatePackageDataFunction>(library, name);
          return std::bit_cast<FARPROC>(&NoteAndPassOn);
      })) {
    g_firstLine.clear();
}

std::wstring RequestSpy::FirstLine() const { return g_firstLine; }
