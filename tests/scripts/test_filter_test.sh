#!/usr/bin/env bash
# A filter that matches no test fails and says so, rather than passing on nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "FAILED: $*" >&2; exit 1; }

if output=$(scripts/test formats 'NoSuchTest.*' 2>&1); then fail "a filter that matches nothing passed"; fi
grep -q 'No test matches "NoSuchTest.\*" in tests/formats' <<<"$output" || fail "the failure does not say why: $output"
! grep -q "All passed" <<<"$output" || fail "the run says that all passed"
echo "passed"
