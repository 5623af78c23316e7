#include "support/request_spy.h"

#include <bit>

#include "base/handles.h"
#include "formats/text.h"

namespace {

CreatePackageDataFunction* g_library = nullptr;
SecurityPackageRecord g_request{};

void NoteAndPassOn(SecurityPackageRecord* request) {
    g_request = *request;
    g_library(request);
}

}  // namespace

RequestSpy::RequestSpy(HMODULE module)
    : m_lookUp(REDIRECT_IMPORT({module}, GetProcAddress, [](HMODULE library, const char* name) {
          if (std::string_view(name) != kCreatePackageDataExport) return GetProcAddress(library, name);
          g_library = FindExport<CreatePackageDataFunction>(library, name);
          return std::bit_cast<FARPROC>(&NoteAndPassOn);
      })) {
    g_request = {};
}

std::wstring RequestSpy::FirstLine() const { return std::wstring(FieldText(g_request.pattern.lines[0])); }

SecurityPackageRecord RequestSpy::LastRequest() const { return g_request; }
