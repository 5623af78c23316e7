// The named values that the driver keeps for a printer, and the driver's own texts.
#pragma once

#include <optional>
#include <string>

#include "base/secret.h"
#include "formats/bytes.h"
#include "host/driver_objects.h"

enum class Store { Shared, User };

struct StoredValue {
    Bytes bytes;        // Empty when the value is missing or cannot be read.
    bool isUnreadable;  // It holds something, but the read failed: it grew after its size was asked, say.
};

// Never more than was asked for, even if the value grows meanwhile.
StoredValue QueryValue(CApiDriverObject& driver, Store store, const char* name);
// Empty when the value is missing or cannot be read.
Bytes ReadValue(CApiDriverObject& driver, Store store, const char* name);
std::optional<DWORD> ReadDword(CApiDriverObject& driver, Store store, const char* name);

// Whether "Qz_SWMSolid" allows the solid pattern.
bool IsSolidPatternOffered(CApiDriverObject& driver);

// Tells the host that the module's settings have changed.
void SetPluginChanged(CApiDriverObject& driver);

// The password that locks the settings and goes into tracking marks. Empty when none is set.
inline constexpr char kPasswordValue[] = "IDTPassword";
inline constexpr size_t kStoredPasswordSize = 32;
Secret ReadStoredPassword(CApiDriverObject& driver);

// The text in a value that the host has enciphered; empty for zeros, or for a text without an end.
Secret DecipherPassword(ByteView stored);

// A western ANSI host keeps its bytes in wide characters; there only the low byte of each counts.
std::wstring TextForHost(CApiDriverObject& driver, std::wstring_view text);

std::wstring HostString(CApiDriverObject& driver, uint32_t id, uint32_t capacity = 400);

// Ids of the driver's texts that the module shows.
inline constexpr uint32_t kHostCaption = 8000;
inline constexpr uint32_t kHostSaveQuestion = 9003;  // A format with one string: kHostSaveSubject.
inline constexpr uint32_t kHostSaveSubject = 9006;
inline constexpr uint32_t kHostInchUnit = 1377;
