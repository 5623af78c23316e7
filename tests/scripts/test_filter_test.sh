#!/usr/bin/env bash
# A filter that matches no test, or a folder without tests to run, fails and says so, rather than passing
# on nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "FAILED: $*" >&2; exit 1; }

if output=$(scripts/test formats 'NoSuchTest.*' 2>&1); then fail "a filter that matches nothing passed"; fi
grep -q 'No test matches "NoSuchTest.\*" in tests/formats' <<<"$output" || fail "the failure does not say why: $output"
! grep -q "All passed" <<<"$output" || fail "the run says that all passed"

# Folders that hold no tests for it to run say where to go instead.
for case in 'support:holds what the tests share, and no tests of its own' \
    'languages:take pictures: run scripts/languages'; do
    folder=${case%%:*}
    if output=$(scripts/test "$folder" 2>&1); then fail "tests/$folder passed"; fi
    grep -qF "${case#*:}" <<<"$output" || fail "tests/$folder does not say why: $output"
done
echo "passed"
