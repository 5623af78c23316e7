// Sends the calls that loaded modules make to a Windows function somewhere else, for a while. This is how
// a job is caught without a printer, and how tests make Windows fail or answer differently.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/handles.h"

// const auto japanese = REDIRECT_IMPORT(modules, GetACP, [&] { return 932; });
#define REDIRECT_IMPORT(modules, function, ...) \
    standin::ImportRedirect(modules, #function, static_cast<decltype(&function)>(nullptr), __VA_ARGS__)

namespace standin {

using Modules = std::vector<HMODULE>;

// Redirects of one function must end in the reverse of their order, and before the modules are unloaded.
class ImportRedirect {
public:
    // A module that does not import the function is left alone.
    template <class Result, class... Arguments, class Body>
    ImportRedirect(const Modules& modules, const char* function, Result (*)(Arguments...), Body body) {
        static Body* current;  // Each lambda has a type of its own, and so its own pointer here.
        const auto owned = std::make_shared<Body>(std::move(body));
        current = owned.get();
        m_body = owned;
        const auto call = +[](Arguments... arguments) -> Result { return (*current)(arguments...); };
        Patch(modules, function, reinterpret_cast<void*>(call));
    }
    ImportRedirect(ImportRedirect&&) = default;
    ~ImportRedirect();

private:
    struct Slot {
        void** address;
        void* original;
    };

    void Patch(const Modules& modules, const char* function, void* replacement);

    std::shared_ptr<void> m_body;
    std::vector<Slot> m_slots;
};

// Gives the modules `function` whenever they look for that export, in whichever library.
template <class Function>
ImportRedirect ReplaceExport(const Modules& modules, const char* name, Function* function) {
    const auto real = FindExport<decltype(GetProcAddress)>(GetModuleHandleW(L"kernel32"), "GetProcAddress");
    return REDIRECT_IMPORT(modules, GetProcAddress, [=](HMODULE library, const char* wanted) {
        if (IS_INTRESOURCE(wanted) || std::string_view(wanted) != name) return real(library, wanted);
        return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
    });
}

// Makes the modules believe that the user runs Windows in that language, which chooses their string table.
// The host's private Chinese values are understood.
ImportRedirect PretendUserLanguage(const Modules& modules, LANGID language);

}  // namespace standin
