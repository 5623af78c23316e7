#!/usr/bin/env bash
# A test program passes only when it exits with 0 after GoogleTest's summary with no failure in it and no
# crash reported by Wine: one that dies before its summary, or whose output shows a crash, fails even when
# its exit code says 0.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "FAILED: $*" >&2; exit 1; }
run() { bash tests/support/run_test_program.sh bash -c "$1" 2>&1; }
started='echo "[==========] Running 2 tests from 1 test suite."'
# Under Wine the lines end with a carriage return.
passed='printf "[==========] 2 tests from 1 test suite ran. (5 ms total)\r\n[  PASSED  ] 2 tests.\r\n"'

output=$(run "$started; $passed") || fail "a program that finished its tests failed: $output"
grep -qF "[  PASSED  ] 2 tests." <<<"$output" || fail "the program's output is not shown: $output"

for case in "died before its summary, with 0:$started; exit 0" \
    "crashed:$started; kill -SEGV \$\$" \
    "exited with 1 after its summary:$started; $passed; exit 1" \
    "listed a failed test, with 0:$started; $passed; echo '[  FAILED  ] Some.Test'; exit 0" \
    "showed a crash after its summary, with 0:$started; $passed; echo 'wine: Unhandled illegal instruction at address 0000000140001000 (thread 0024), starting debugger...'"; do
    if output=$(run "${case#*:}"); then fail "a program that ${case%%:*} passed: $output"; fi
done
for case in "$started:ended before the summary of its tests" \
    "$passed; echo 'Unhandled exception: page fault on write access to 0x0000000000000000':A process crashed"; do
    output=$(run "${case%:*}") || true
    grep -qF "${case##*:}" <<<"$output" || fail "the failure does not say why: $output"
done
echo "passed"
