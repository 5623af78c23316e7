// The compiler's own stack guard starts a cryptographic provider whenever a library is loaded. The module
// loads its siblings for each operation, and that would take longer than the operation itself.
#include <cstdint>

extern "C" {
uintptr_t __stack_chk_guard = 0x5A74'000A'FF0D'0000;
[[noreturn]] void __stack_chk_fail() { __builtin_trap(); }
}
