#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: a normal build (all tests, slow ones
# included), an AddressSanitizer+UndefinedBehaviorSanitizer build, and a ThreadSanitizer build
# of the threading tests. Widget tests run on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zarquel_install_deps

jobs=$(zarquel_jobs)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp"

run_suite() {  # name, build dir, cmake flags..., -- ctest flags...
  local name=$1 dir=$2; shift 2
  local cmake_flags=() ctest_flags=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_flags+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ctest_flags=("$@")
  echo "=== $name ==="
  cmake -S . -B "$dir" -DZARQUEL_BUILD_BENCH=OFF "${cmake_flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs" ${ZARQUEL_TARGET:+--target "$ZARQUEL_TARGET"}
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${ctest_flags[@]}"
}

run_suite "Release: all tests (benchmarks built too)" build/test -DCMAKE_BUILD_TYPE=Release -DZARQUEL_BUILD_BENCH=ON
run_suite "ASan+UBSan" build/asan -DCMAKE_BUILD_TYPE=Debug -DZARQUEL_SANITIZE=ON -- -LE slow
ZARQUEL_TARGET=thread_tests run_suite "ThreadSanitizer: threading tests" build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARQUEL_TSAN=ON -- -L thread
echo "All test suites passed."
