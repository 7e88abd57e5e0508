#!/usr/bin/env bash
# Times the drawing of the fault-slip display's pages over a full set: 1100
# synthetic data (main-menu code 120), then stereonet, pole, slip, rose,
# histogram, dip-correction and matrix pages of code 111, all into one plot
# file. Prints the time of the whole run (best of RUNS) and the pages drawn.
# Usage: bench/page_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
qel=$(cd "${1:?usage: bench/page_bench.sh BUILD_DIR [RUNS]}" && pwd)/qel
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '\n120\n10\n1100\n100\n99\n111\n100\n\n\n101\n\n102\n\n105\n\n110\n\n121\n\n130\n\n150\n\n152\n\n99\n999\n\n\n' >"$work/in.txt"
best=
for ((r = 1; r <= runs; r++)); do
  rm -f "$work"/*.ps
  start=$(date +%s.%N)
  (cd "$work" && SOURCE_DATE_EPOCH=1700000000 "$qel" <in.txt >out.txt 2>&1) || true
  end=$(date +%s.%N)
  best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; if (b == "" || t < b) b = t; printf "%.3f", b }')
done
pages=$(grep -c '^%%Page:' "$work/fs.ps" || true)
size=$(stat -c %s "$work/fs.ps")
echo "data: 1100, pages: $pages, file: $size bytes"
echo "run (generation and pages, best of $runs): $best s"
awk -v b="$best" -v p="$pages" 'BEGIN { if (p > 0) printf "per page: %.3f s\n", b / p }'
