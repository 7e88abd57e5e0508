#!/usr/bin/env bash
# Runs qel on NAME.in (with NAME.files/ copied in) with QEL_THREADS=1 and
# QEL_THREADS=3: the transcripts and every file the runs leave must be the
# same bytes. A third run with an unreadable value must print the one-line
# warning and then the transcript of one thread.
set -u
qel=$1
tin=$2
base=${tin%.in}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runwith() {
  mkdir "$work/$1"
  [ -d "$base.files" ] && cp -r "$base.files/." "$work/$1/"
  (cd "$work/$1" && QEL_THREADS=$1 SOURCE_DATE_EPOCH=1700000000 timeout 30 "$qel" <"$tin" >"$work/$1.out" 2>&1)
  echo $? >"$work/$1.status"
}
runwith 1
runwith 3
runwith none
fail=0
if ! diff -u "$work/1.out" "$work/3.out" >"$work/diff.txt"; then
  echo "transcripts on 1 and 3 threads differ:"; head -n 40 "$work/diff.txt"; fail=1
fi
if ! diff -r "$work/1" "$work/3" >"$work/diff.txt"; then
  echo "files left on 1 and 3 threads differ:"; head -n 40 "$work/diff.txt"; fail=1
fi
if ! cmp -s "$work/1.status" "$work/3.status" || ! cmp -s "$work/1.status" "$work/none.status"; then
  echo "exit statuses differ"; fail=1
fi
warning=" QEL_THREADS=none is not a positive whole number: running on 1 thread"
if [ "$(grep -cxF -- "$warning" "$work/none.out")" != 1 ]; then
  echo "no start-up warning for QEL_THREADS=none"; fail=1
fi
if ! grep -vxF -- "$warning" "$work/none.out" | diff -u "$work/1.out" - >"$work/diff.txt"; then
  echo "transcript with an unreadable count differs from one thread:"; head -n 40 "$work/diff.txt"; fail=1
fi
exit $fail
