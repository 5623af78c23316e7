// Lines for the debugger, written only while HKLM\SOFTWARE\Voltaro\QzDriver has the DWORD "Debug" = 1.
#pragma once

#include <span>

// The registry is asked once each time the module is loaded.
bool IsDebugOn();

// A line is cut at 511 characters, its prefix included.
[[gnu::format(printf, 1, 2)]] void DebugPrint(const char* format, ...);

// `traceBuffer` carries the name from one to the other. A null name writes no lines.
// What `format` gives is added to the "Enter" line.
[[gnu::format(printf, 3, 4)]] void TraceEnter(std::span<char> traceBuffer, const char* name,
                                              const char* format = nullptr, ...);
void TraceLeave(const char* traceBuffer);

// Brackets a call with indented "Enter" and "Leave" lines.
class CallTrace {
public:
    explicit CallTrace(const char* name) { TraceEnter(m_buffer, name); }
    CallTrace(const CallTrace&) = delete;
    CallTrace& operator=(const CallTrace&) = delete;
    ~CallTrace() { TraceLeave(m_buffer); }

private:
    char m_buffer[256] = "";
};
