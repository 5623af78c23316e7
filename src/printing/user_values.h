// The job-control values that other parts of the driver leave in the user's registry, one key a printer.
// The module only reads and deletes them.
#pragma once

#include <optional>

#include "base/secret.h"
#include "host/driver_objects.h"

inline constexpr char kUserLoginSwitch[] = "QzUseUserLoginClient";
inline constexpr char kLoginIdValue[] = "QzUserLoginIDClient";
inline constexpr char kLoginPasswordValue[] = "QzUserLoginPassClient";
inline constexpr char kJobAccountSwitch[] = "QzUseJobAccountClient";
inline constexpr char kJobAccountValue[] = "QzJobAccountClient";
inline constexpr char kEmailValue[] = "QzJobEmailClient";

// The bytes as they are stored, from the printer's key or else from that of its other name.
// Nothing when the value is missing or empty, or grows while it is read.
std::optional<Secret> ReadUserValue(CApiDriverObject& driver, const char* name);
// Reads a value that is good for one job, and deletes it from the key that it was read from.
std::optional<Secret> TakeUserValue(CApiDriverObject& driver, const char* name);
// Deletes the value from the key that it would be read from.
void DeleteUserValue(CApiDriverObject& driver, const char* name);

// Whether the login comes from these values. A yes uses the switch up.
bool UseUserLogin(CApiDriverObject& driver);
// Whether the accounting code does.
bool UseJobAccount(CApiDriverObject& driver);

// Removes the note of the printer that the user prints to.
void ForgetNotedPrinter();
