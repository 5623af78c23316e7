#!/usr/bin/env bash
# run_test_program.sh [--only SUFFIX] PROGRAM [ARGUMENT...]
# Runs a test program, which passes only when it exits with 0 after GoogleTest's closing summary, with no
# failed test and no crash reported by Wine in its output. The exit code alone is not enough: a program
# that dies before its summary, or a process of its own that crashes, fails whatever the code says.
# With --only, of the tests that GTEST_FILTER picks just those whose names end in SUFFIX run.
set -uo pipefail

if [[ ${1:-} == --only ]]; then
    suffix=$2
    shift 2
    GTEST_FILTER=$("$@" --gtest_list_tests | awk -v suffix="$suffix" '
        { sub(/\r$/, "") }
        /^[^ ]/ { suite = $1 }
        /^  / && substr($1, length($1) - length(suffix) + 1) == suffix { tests = tests sep suite $1; sep = ":" }
        END { print tests == "" ? "-*" : tests }') || { echo "The tests of $* cannot be listed"; exit 1; }
    export GTEST_FILTER
fi

"$@" 2>&1 | awk '
    { print; fflush() }
    /^\[  PASSED  \] [0-9]+ tests?\./ { passed = 1 }
    /^\[  FAILED  \]/ { failed = 1 }
    /^(wine: )?Unhandled / { crashed = 1 }
    END {
        if (crashed) print "A process crashed during the tests"
        else if (!passed) print "The test program ended before the summary of its tests"
        exit crashed || failed || !passed
    }'
