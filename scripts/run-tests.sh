#!/usr/bin/env bash
# Builds Quorvel and runs the whole test suite: the dev build (build/), the
# Release build the Debian package is made from (build-release/), the suite
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and a
# short run of each fuzz target. Every build treats warnings as errors. Works
# on a fresh Debian 12 machine: it installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

failed_suites=0
# run_suite PRESET BUILD_DIR TITLE: configures, builds and tests one preset
# (CMakePresets.json); the test log stays in its build folder.
run_suite() {
  local preset=$1 dir=$2 title=$3
  echo "== $title"
  cmake --preset "$preset" -DQUORVEL_WERROR=ON >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" | tee "$dir/ctest.log" || failed_suites=$((failed_suites + 1))
  logs+=("$dir/ctest.log")
}

logs=()
run_suite dev build "build and test (RelWithDebInfo)"
run_suite release build-release "build and test the Release build"
run_suite asan build-asan "build and test under AddressSanitizer and UndefinedBehaviorSanitizer"

echo "== short fuzz runs (scripts/run-fuzz.sh SECONDS runs them longer)"
bash scripts/run-fuzz.sh 10 || failed_suites=$((failed_suites + 1))

# One closing line for the CTest runs (each ends "N tests failed out of M").
totals=$(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+)$/\1 \2/p' "${logs[@]}" |
  awk '{ failed += $1; total += $2 } END { print total - failed, failed }')
read -r passed failed <<<"$totals"
echo "tests: $passed passed, $failed failed"
[[ $failed_suites -eq 0 ]]
