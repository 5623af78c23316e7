#include "driver/import_redirect.h"

#include <cstdio>
#include <cstring>

#include "base/handles.h"
#include "host/language.h"

namespace standin {
namespace {

template <class T>
T* AtOffset(HMODULE module, size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

void** FindImport(HMODULE module, const char* function) {
    const auto* const headers =
        AtOffset<IMAGE_NT_HEADERS>(module, AtOffset<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = AtOffset<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        const auto* name = AtOffset<uint64_t>(module, library->OriginalFirstThunk);
        for (void** slot = AtOffset<void*>(module, library->FirstThunk); *name; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            const char* const imported = AtOffset<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            if (std::strcmp(imported, function) == 0) return slot;
        }
    }
    return nullptr;
}

void Overwrite(void** slot, void* function) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = function;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

}  // namespace

ImportRedirect::~ImportRedirect() {
    for (const Slot& slot : m_slots) Overwrite(slot.address, slot.original);
}

void ImportRedirect::Patch(const Modules& modules, const char* function, void* replacement) {
    for (const HMODULE module : modules) {
        void** const slot = FindImport(module, function);
        if (!slot) continue;
        m_slots.push_back({slot, *slot});
        Overwrite(slot, replacement);
    }
}

ImportRedirect PretendUserLanguage(const Modules& modules, LANGID language) {
    if (PrimaryLanguage(language) == Language::SimplifiedChinese) language = 0x0804;
    if (PrimaryLanguage(language) == Language::TraditionalChinese) language = 0x0404;
    const auto real = FindExport<decltype(GetLocaleInfoA)>(GetModuleHandleW(L"kernel32"), "GetLocaleInfoA");
    return REDIRECT_IMPORT(modules, GetLocaleInfoA, [=](LCID locale, LCTYPE kind, char* out, int size) {
        if (kind != LOCALE_IDEFAULTLANGUAGE && kind != LOCALE_ILANGUAGE) return real(locale, kind, out, size);
        return std::snprintf(out, size, "%04x", language) + 1;
    });
}

}  // namespace standin
