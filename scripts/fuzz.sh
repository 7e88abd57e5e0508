#!/usr/bin/env bash
# Fuzzes the parsers of outside input with clang's libFuzzer under the address
# and undefined-behaviour sanitizers. Installs clang (here only: the ordinary
# build and tests need g++ alone).
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
#   SECONDS: a positive whole number (at most 9 digits), the time of each target;
#   TARGET:  NAME of tests/fuzz/fuzz_NAME.cpp (every target when none is given).
# Each target starts from its seed corpus (tests/fuzz/corpus/NAME) in a working
# corpus under build-fuzz/; an input that fails is written to
# tests/fuzz/findings/NAME, where the test command replays it from then on.
# Exits 0 only when every target ran its time without a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh SECONDS [TARGET...]"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
secs=$1
shift
if ! [[ $secs =~ ^0*[1-9][0-9]{0,8}$ ]]; then
  echo "scripts/fuzz.sh: SECONDS must be a positive whole number (at most 9 digits), not '$secs'" >&2
  exit 2
fi
secs=$((10#$secs))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); targets+=("${n#fuzz_}"); done
fi
for t in "${targets[@]}"; do
  if ! [[ $t =~ ^[A-Za-z0-9_]+$ ]] || [ ! -f "tests/fuzz/fuzz_$t.cpp" ]; then
    echo "scripts/fuzz.sh: no fuzz target '$t' (no tests/fuzz/fuzz_$t.cpp)" >&2
    exit 2
  fi
done

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq </dev/null
  apt-get install -y -qq clang libclang-rt-dev </dev/null >/dev/null
fi
if ! dpkg -s libhwy-dev >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libhwy-dev </dev/null >/dev/null
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQEL_LIBFUZZER=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# run TARGET: fuzzes it and writes its summary; the status is the fuzzer's.
run() {
  local t=$1 work=$PWD/build-fuzz/corpus/$1 found=$PWD/tests/fuzz/findings/$1 status=0
  local log=build-fuzz/$t.log
  mkdir -p "$work" "$found"
  cp -n tests/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  ./build-fuzz/tests/fuzz/fuzz_"$t" "$work" -max_total_time="$secs" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$found/" -print_final_stats=1 </dev/null \
    >"$log" 2>&1 || status=$?
  {
    echo "== $t: $secs s"
    grep -E "^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::new_units_added" "$log" | tail -n 3 || true
    if [ $status -ne 0 ]; then
      local unit
      unit=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
      echo "FAILED: $t (status $status): input ${unit:-not written}; log $log"
    fi
  } >"build-fuzz/$t.summary"
  return $status
}

# The targets run side by side, each on one core.
pids=()
for t in "${targets[@]}"; do run "$t" & pids+=($!); done
failed=()
for k in "${!targets[@]}"; do wait "${pids[$k]}" || failed+=("${targets[$k]}"); done
for t in "${targets[@]}"; do cat "build-fuzz/$t.summary"; done
if [ ${#failed[@]} -gt 0 ]; then
  echo "scripts/fuzz.sh: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "scripts/fuzz.sh: ${#targets[@]} targets, no finding"
