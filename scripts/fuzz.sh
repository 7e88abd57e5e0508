#!/usr/bin/env bash
# Fuzzes the parsers of outside input with clang's libFuzzer under the address
# and undefined-behaviour sanitizers. Installs clang (here only: the ordinary
# build and tests need g++ alone).
# Usage: scripts/fuzz.sh SECONDS [TARGET...]   (targets: tests/fuzz/fuzz_*.cpp)
# Each target starts from its seed corpus (tests/fuzz/corpus/NAME) in a working
# corpus under build-fuzz/; an input that fails is written to
# tests/fuzz/findings/NAME, where the test command replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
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
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); targets+=("${n#fuzz_}"); done
fi
run() {
  local t=$1 work=$PWD/build-fuzz/corpus/$1 found=$PWD/tests/fuzz/findings/$1 status=0
  mkdir -p "$work" "$found"
  cp -n tests/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  ./build-fuzz/tests/fuzz/fuzz_"$t" "$work" -max_total_time="$secs" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$found/" -print_final_stats=1 </dev/null \
    >"build-fuzz/$t.log" 2>&1 || status=$?
  {
    echo "== $t: $secs s"
    grep -E "^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::new_units_added" "build-fuzz/$t.log" | tail -n 3
    [ $status -eq 0 ] || echo "finding in $t (status $status): see build-fuzz/$t.log and $found"
  } >"build-fuzz/$t.summary"
}
# The targets run side by side, each on one core.
for t in "${targets[@]}"; do run "$t" & done
wait
for t in "${targets[@]}"; do cat "build-fuzz/$t.summary"; done
