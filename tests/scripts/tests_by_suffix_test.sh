#!/usr/bin/env bash
# A test program run with --only SUFFIX runs just those of the tests that GTEST_FILTER picks whose names end
# in SUFFIX, and none when no name does; a program whose tests cannot be listed fails.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "FAILED: $*" >&2; exit 1; }
# Lists its tests as GoogleTest does under Wine, with a carriage return at each line's end, as far as
# GTEST_FILTER names them; else says which filter it was given, and passes.
program='if [[ ${1:-} == --gtest_list_tests ]]; then
    [[ $GTEST_FILTER == none ]] && exit 1
    printf "Pages.\r\n  Count\r\n  Count932\r\n"
    [[ $GTEST_FILTER == Pages.* ]] || printf "Names/0.  # TypeParam = int\r\n  Cut932\r\n  Cut/1  # GetParam() = 932\r\n"
    exit 0
fi
echo "filter $GTEST_FILTER"
printf "[==========] 1 test from 1 test suite ran. (5 ms total)\r\n[  PASSED  ] 1 test.\r\n"'
run() { GTEST_FILTER=$1 bash tests/support/run_test_program.sh --only 932 bash -c "$program" program 2>&1; }

for case in '*:filter Pages.Count932:Names/0.Cut932' 'Pages.*:filter Pages.Count932'; do
    output=$(run "${case%%:*}") || fail "the program failed for ${case%%:*}: $output"
    grep -qxF "${case#*:}" <<<"$output" || fail "for ${case%%:*} it ran another choice: $output"
done
output=$(GTEST_FILTER='Pages.*' bash tests/support/run_test_program.sh --only 7 bash -c "$program" program 2>&1) ||
    fail "a choice of no test failed: $output"
grep -qxF 'filter -*' <<<"$output" || fail "a choice of no test ran some: $output"
if output=$(run none); then fail "a program whose tests cannot be listed passed: $output"; fi
echo "passed"
