#include "host/driver_values.h"

#include "base/code_page.h"
#include "formats/password_cipher.h"

namespace {

bool Query(CApiDriverObject& driver, Store store, const char* name, void* buffer, DWORD& size) {
    return store == Store::User ? driver.QueryUserValue(name, buffer, &size)
                                : driver.QueryDriverValue(name, buffer, &size);
}

}  // namespace

StoredValue QueryValue(CApiDriverObject& driver, Store store, const char* name) {
    DWORD size = 0;
    if (!Query(driver, store, name, nullptr, size) || size == 0) return {};
    Bytes value(size);
    if (!Query(driver, store, name, value.data(), size)) return {.bytes = {}, .isUnreadable = true};
    if (size < value.size()) value.resize(size);
    return {.bytes = std::move(value), .isUnreadable = false};
}

Bytes ReadValue(CApiDriverObject& driver, Store store, const char* name) {
    return QueryValue(driver, store, name).bytes;
}

std::optional<DWORD> ReadDword(CApiDriverObject& driver, Store store, const char* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!Query(driver, store, name, &value, size) || size == 0) return std::nullopt;
    return value;
}

bool IsSolidPatternOffered(CApiDriverObject& driver) {
    const Store store = driver.UsesUserValues() ? Store::User : Store::Shared;
    return ReadDword(driver, store, "Qz_SWMSolid").value_or(0) != 0;
}

void SetPluginChanged(CApiDriverObject& driver) {
    const DWORD changed = 1;
    driver.SetDriverValue("Qz_IsPluginChanged", &changed, REG_DWORD, sizeof changed);
}

Secret ReadStoredPassword(CApiDriverObject& driver) {
    const Bytes stored = ReadValue(driver, Store::Shared, kPasswordValue);
    return DecipherPassword(ByteView(stored).first(std::min(stored.size(), kStoredPasswordSize)));
}

Secret DecipherPassword(ByteView stored) {
    Secret password(stored.size());
    if (CPasswordCipher::IsSet(stored)) CPasswordCipher().Decipher(password.Buffer(), stored);
    return password;
}

std::wstring TextForHost(CApiDriverObject& driver, std::wstring_view text) {
    constexpr UINT kWestern = 1252;
    if (driver.GetPlatform() != Platform::Ansi || GetACP() != kWestern) return std::wstring(text);
    return Widen(Narrow(text, kByteMapping), kByteMapping);
}

std::wstring HostString(CApiDriverObject& driver, uint32_t id, uint32_t capacity) {
    std::wstring text(capacity, L'\0');
    driver.LoadHostString(id, text.data(), capacity, 0, false, false);
    text.resize(FieldText(std::span(text)).size());
    return text;
}
