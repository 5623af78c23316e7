// Named values in one key of the registry, under the stand-in's own key for a printer.
#pragma once

#include <string>

#include "base/handles.h"
#include "formats/bytes.h"

namespace standin {

class ValueStore {
public:
    ValueStore(const std::wstring& printer, const wchar_t* store);

    // Removes all of a printer's stores. None of them may be used afterwards.
    static void DeleteAll(const std::wstring& printer);

    // As the driver's slots do it: a null buffer asks for the size, and failure leaves the size alone.
    bool Query(const char* name, void* buffer, DWORD* size) const;
    bool Set(const char* name, DWORD type, const void* data, DWORD size);
    void Delete(const char* name);

    bool Has(const char* name) const;
    // Empty when the value is missing.
    Bytes Get(const char* name) const;
    DWORD GetDword(const char* name) const;
    void Set(const char* name, ByteView data) { Set(name, REG_BINARY, data.data(), data.size()); }
    void SetDword(const char* name, DWORD value) { Set(name, REG_DWORD, &value, sizeof value); }

    // For a test that makes Windows answer otherwise for this store.
    HKEY Key() const { return m_key.Get(); }

private:
    UniqueKey m_key;
};

}  // namespace standin
