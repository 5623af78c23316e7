// Stands in for the driver's library that asks for a job-accounting code. It has no window: the per-user
// value "TypedManagerCode" is what its user types, and an empty text there is Cancel.
#include "formats/text.h"
#include "host/driver_values.h"

extern "C" __declspec(dllexport) int OnManageCodeDlgForCal(HANDLE, CApiDriverObject* driver, char* code) {
    constexpr size_t kCodeDigits = 8;
    const Bytes value = ReadValue(*driver, Store::User, "TypedManagerCode");
    if (value.empty()) return IDOK;
    const std::string_view typed =
        FieldText(std::span(reinterpret_cast<const char*>(value.data()), value.size()));
    if (typed.empty()) return IDCANCEL;
    SetFieldText(std::span(code, kCodeDigits + 1), typed);
    return IDOK;
}
