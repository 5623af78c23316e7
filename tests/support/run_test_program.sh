#!/usr/bin/env bash
# run_test_program.sh PROGRAM [ARGUMENT...]
# Runs a test program, which passes only when it exits with 0 after GoogleTest's closing summary, with no
# failed test and no crash reported by Wine in its output. The exit code alone is not enough: a program
# that dies before its summary, or a process of its own that crashes, fails whatever the code says.
set -uo pipefail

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
