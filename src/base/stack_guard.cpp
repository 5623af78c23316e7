#include "base/stack_guard.h"

#include <cstdint>

#include "base/win32.h"

extern "C" {
// The low byte stays zero, which stops a runaway string copy.
constinit uintptr_t __stack_chk_guard = 0x5A74'000A'FF0D'0000;
[[noreturn]] void __stack_chk_fail() { __builtin_trap(); }
}

// From what Microsoft's run-time uses too: the clock, the ids and randomised addresses.
[[gnu::no_stack_protector]] void SeedStackGuard() {
    constexpr uint64_t kMixer = 0x9E37'79B9'7F4A'7C15;
    uint64_t seed = __builtin_ia32_rdtsc();
    seed = (seed ^ GetCurrentProcessId()) * kMixer;
    seed = (seed ^ GetCurrentThreadId()) * kMixer;
    seed = (seed ^ reinterpret_cast<uintptr_t>(&seed)) * kMixer;
    seed = (seed ^ reinterpret_cast<uintptr_t>(&__stack_chk_guard)) * kMixer;
    __stack_chk_guard = seed << 8;
}
