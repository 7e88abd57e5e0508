#!/usr/bin/env bash
# Times whole runs of qel drawing the fault-slip display's pages over a full
# set: 1100 synthetic data (main-menu code 120), then nine pages of code 111
# into one plot file: 100 (3 stereonets + 3 histograms), 101 (2 stereonets
# + 3 histograms), 102 (3 histograms + dip correction), 105 (3 stereonets +
# 3 roses), 110 (1 stereonet of planes + 2 histograms), 121 (1 stereonet of
# poles), 130 (2 histograms), 150 (3 stereonets + 3 histograms from
# coordinates) and 152 (3 histograms from coordinates + dip correction).
# Prints the pages drawn, the size of the plot file, the time of the best of
# RUNS runs (generation included) and that time per page. Exits non-zero with
# a one-line reason when qel fails or the plot file holds fewer pages.
# Usage: bench/page_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
usage="usage: bench/page_bench.sh BUILD_DIR [RUNS]"
fail() { echo "page_bench.sh: $*" >&2; exit 1; }
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "$usage" >&2; exit 2; }
[ -x "$1/qel" ] || fail "no program $1/qel (build it first)"
qel=$(cd "$1" && pwd)/qel
runs=${2:-3}
[[ $runs =~ ^[1-9][0-9]{0,3}$ ]] || fail "RUNS must be a whole number from 1 to 9999, not '$runs'"
pages=9
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every answer of the run, in order ("" is a return). Pages 100 and 105 warn
# twice that a curve holds more points than the plot buffer's 1000, pages 101
# and 110 once; each warning waits for a return, and every page after the
# first asks how to start it (0: a new page of the file, the default).
answers=(
  ""                     # start banner
  120 10 1100 100 99     # 1100 random fault-slip data
  111                    # fault-slip display
  100 "" "" "" ""        # default plot settings, plot file fs.ps, 2 warnings
  101 "" ""              # new page, 1 warning
  102 ""
  105 "" "" ""           # new page, 2 warnings
  110 "" ""              # new page, 1 warning
  121 ""
  130 ""
  150 ""
  152 ""
  99                     # leave the display
  999 "" ""              # quit: close the plot file, confirm
)
printf '%s\n' "${answers[@]}" >"$work/in.txt"
best=
for ((r = 1; r <= runs; r++)); do
  rm -f "$work"/*.ps
  start=$(date +%s.%N)
  status=0
  (cd "$work" && SOURCE_DATE_EPOCH=1700000000 "$qel" <in.txt >out.txt 2>&1) || status=$?
  end=$(date +%s.%N)
  if [ $status -ne 0 ]; then
    last=$(grep -v '^[[:space:]]*$' "$work/out.txt" | tail -n 1 | sed 's/^[[:space:]]*//' || true)
    fail "qel exited with status $status in run $r${last:+: $last}"
  fi
  [ -f "$work/fs.ps" ] || fail "qel wrote no plot file fs.ps in run $r"
  drawn=$(grep -c '^%%Page:' "$work/fs.ps" || true)
  [ "$drawn" -eq $pages ] || fail "fs.ps holds $drawn of the $pages pages asked (run $r)"
  best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; if (b == "" || t < b) b = t; printf "%.3f", b }')
done
size=$(stat -c %s "$work/fs.ps")
echo "data: 1100, pages: $drawn, file: $size bytes"
echo "run (generation and pages, best of $runs): $best s"
awk -v b="$best" -v p="$drawn" 'BEGIN { printf "per page: %.3f s\n", b / p }'
