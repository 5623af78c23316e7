// The Windows headers. Code names the A or W form of a call itself, since the host decides which applies.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// These are also names of our own operations.
#undef GetComputerName
#undef GetDateFormat
#undef GetTimeFormat
#undef GetUserName
#undef LoadImage
#undef LoadString
