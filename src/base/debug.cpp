#include "base/debug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/registry.h"

namespace {

constexpr size_t kLineSize = 512;
constexpr DWORD kNotRead = 0xFFFFFFFF;
constinit std::atomic<DWORD> g_debugSwitch = kNotRead;
constinit std::atomic<int> g_traceDepth = 0;

DWORD ReadDebugSwitch() {
    DWORD value = 0;
    return ReadMachineValue("SOFTWARE\\Voltaro\\QzDriver", "Debug", &value, sizeof value) ? value : 0;
}

}  // namespace

bool IsDebugOn() {
    if (g_debugSwitch == kNotRead) g_debugSwitch = ReadDebugSwitch();
    return g_debugSwitch == 1;
}

void DebugPrint(const char* format, ...) {
    if (!IsDebugOn()) return;
    char line[kLineSize] = "Zt User  : ";
    const size_t prefix = std::strlen(line);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line + prefix, sizeof line - prefix, format, arguments);
    va_end(arguments);
    OutputDebugStringA(line);
}

void TraceEnter(std::span<char> traceBuffer, const char* name, const char* format, ...) {
    if (!IsDebugOn()) return;
    const int level = g_traceDepth++;
    traceBuffer[0] = '\0';
    if (!name) return;
    std::snprintf(traceBuffer.data(), traceBuffer.size(), "%s ", name);

    char details[kLineSize] = "";
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(details, sizeof details, format, arguments);
        va_end(arguments);
    }
    DebugPrint("Enter%*s -->> %s %s\n", level, "", traceBuffer.data(), details);
}

void TraceLeave(const char* traceBuffer) {
    if (!IsDebugOn()) return;
    const int indent = g_traceDepth--;
    if (*traceBuffer) DebugPrint("Leave%*s<<-- %s\n", indent, "", traceBuffer);
}
