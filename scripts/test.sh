#!/usr/bin/env bash
# Installs what the tests need, builds (Release and sanitizer builds) and
# runs every test. Needs no standard input.
# Each build folder is configured afresh with every option named, so what an
# earlier configure left there (the first command's build without tests, a
# sanitizer choice, another generator) cannot change what is built or tested; a
# build that holds no test is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v gs >/dev/null || need+=(ghostscript)
command -v unzip >/dev/null || need+=(unzip)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
dpkg -s libgmock-dev >/dev/null 2>&1 || need+=(libgmock-dev)
dpkg -s libhwy-dev >/dev/null 2>&1 || need+=(libhwy-dev)
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq </dev/null
  apt-get install -y -qq "${need[@]}" </dev/null >/dev/null
fi
jobs=$(nproc)

# build DIR BUILD_TYPE SANITIZE: configures DIR afresh, builds it and runs
# every test it holds.
build() {
  local dir=$1 type=$2 san=$3 count
  cmake --fresh -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DQEL_TESTS=ON -DQEL_WERROR=ON -DQEL_SANITIZE="$san" -DQEL_TSAN=OFF -DQEL_LIBFUZZER=OFF >/dev/null
  cmake --build "$dir" -j "$jobs"
  count=$(ctest --test-dir "$dir" -N </dev/null | sed -n 's/^Total Tests: *\([0-9][0-9]*\)$/\1/p')
  if [ -z "$count" ] || [ "$count" -eq 0 ]; then
    echo "scripts/test.sh: $dir holds no test: its build did not take the tests in" >&2
    exit 1
  fi
  echo "== $dir: $count tests"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure </dev/null
}

build build Release OFF
build build-san Debug ON
