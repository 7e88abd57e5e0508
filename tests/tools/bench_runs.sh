#!/usr/bin/env bash
# The benchmarks run as README.md's "Benchmark" section says: its one command
# (the misfit kernel's benchmark on the worked example's faults), from a
# scratch folder laid out as the checkout, prints every figure it names and
# finds the threads' results identical; and the page benchmark draws every
# page its answers ask for. The times are not checked.
# Usage: bench_runs.sh MISFIT_BENCH QEL
set -u
bench=$1
qel=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

section() { awk '/^## Benchmark$/ { s = 1; next } s && /^## / { exit } s' "$root/README.md"; }
cmd=$(section | awk '$0 == "```sh" { c = 1; next } c && $0 == "```" { c = 0 } c')
[ "$(printf '%s\n' "$cmd" | grep -c .)" = 1 ] || { echo "README: Benchmark needs one command, got: $cmd"; exit 1; }
ln -s "$root/examples" "$work/examples"
mkdir "$work/build"
ln -s "$(cd "$(dirname "$bench")" && pwd)/$(basename "$bench")" "$work/build/misfit_bench"
(cd "$work" && timeout 120 bash -c "$cmd" >out.txt 2>err.txt </dev/null)
status=$?
[ $status = 0 ] || { echo "README benchmark command: status $status"; fail=1; }
[ -s "$work/err.txt" ] && { echo "README benchmark command wrote errors:"; head -n 5 "$work/err.txt"; fail=1; }
while read -r pattern; do
  grep -Eq "^$pattern\$" "$work/out.txt" || { echo "README benchmark command: no line '$pattern'"; fail=1; }
done <<'LINES'
vectors: [A-Za-z0-9_]+, [0-9]+ floats
kernel: [0-9.]+ M plane-evaluations/s
plain: [0-9.]+ M plane-evaluations/s
speed-up: [0-9.]+
cube of 1100 tensors x 24 data \(level 4, every layer\):
1 thread: [0-9.]+ s
[0-9]+ threads: [0-9.]+ s
layers and global errors identical: yes
LINES
out=$(bash "$root/bench/page_bench.sh" "$(dirname "$qel")" 1 </dev/null 2>&1)
status=$?
[ $status = 0 ] || { echo "page_bench.sh: status $status: $out"; fail=1; }
grep -q '^data: 1100, pages: 9, file: [0-9]* bytes$' <<<"$out" || { echo "page_bench.sh: $out"; fail=1; }

exit $fail
