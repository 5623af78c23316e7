#!/usr/bin/env bash
# Options given to scripts/build hold for that build alone: one that is refused does not stop the next
# build, and the driver's cipher settings do not stay in a later build that is given none.
set -euo pipefail
cd "$(dirname "$0")/../.."

module=build/driver/XRSP60_X64.dll
ship_key=ShipKey0123456
ship_mask=$(printf '5a%.0s' {1..32})
fail() { echo "FAILED: $*" >&2; exit 1; }
# A key lies in the module as its 14 bytes.
holds() { grep -qaF "$1" "$module"; }

if output=$(scripts/build -DSECPKG_CIPHER_KEY=short 2>&1); then fail "a short cipher key was taken"; fi
grep -q "SECPKG_CIPHER_KEY must be 14 ASCII letters and digits" <<<"$output" ||
    fail "the refusal does not say why: $output"

scripts/build >/dev/null || fail "the build after a refused key failed"
holds DevelopOnlyKy0 || fail "the build after a refused key lacks the development key"

scripts/build -DSECPKG_CIPHER_KEY=$ship_key -DSECPKG_CIPHER_MASK="$ship_mask" >/dev/null
holds $ship_key || fail "the module was not built with the key it was given"

scripts/build >/dev/null
! holds $ship_key || fail "a build without options kept the key of the build before"
holds DevelopOnlyKy0 || fail "a build without options lacks the development key"
! grep -qF "$ship_key" build/release/CMakeCache.txt || fail "the key stayed in the build's cache"
echo "passed"
