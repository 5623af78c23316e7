// The stack protector's run-time part. The compiler's own starts a cryptographic provider while the
// library is being loaded, which is slow and not allowed under the loader's lock.
#pragma once

// Call it once, while no protected function is running.
void SeedStackGuard();
