// The topics of the driver's HTML Help files.
#pragma once

#include <string>

#include "host/driver_objects.h"

inline constexpr char kPageTopic[] = "59190.html";
inline constexpr char kWatermarkTopic[] = "59232.html";
inline constexpr char kCalibrationTopic[] = "12428.html";
inline constexpr char kPasswordTopic[] = "64879.html";

// Without a directory. The printer model picks the family; a language without help gets English.
std::wstring GetHelpFileName(CApiDriverObject& driver, LANGID language);

// Offers the topic to the host, then to HTML Help, then to the help viewer. False when none takes it.
// The first two get the file's path in `codePage`.
bool ShowHtmlHelp(CApiDriverObject& driver, LANGID language, UINT codePage, const char* topic);
