#!/usr/bin/env bash
# Runs qel on a transcript: NAME.in is standard input, NAME.out the expected
# standard output, NAME.status (optional) the expected exit status (default 0).
# Only the transcript `startup` holds the start-up listing: every other one is
# compared from the end of the start-up (see fromstartup.awk), so a change of
# the start-up touches one file.
# A folder NAME.files/ (optional) is copied into the working directory first.
# A folder NAME.expect/ (optional) holds files the run must leave, each equal
# to the file of the same name in the working directory.
# A file NAME.shared (optional) names files of the shared test data linked
# into the working directory (linkshared.sh); without the shared data the
# transcript is skipped.
# A file NAME.mapcheck (optional) names plot files of world maps to check with
# mapcheck.awk, one "PLOTFILE LINEFILE EVENTFILE [AWK OPTIONS]" a line.
# Every PostScript file the run leaves is checked by scripts/check_ps.sh.
set -u
qel=$1
tin=$2
base=${tin%.in}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$base.files" ] && cp -r "$base.files/." "$work/"
if [ -f "$base.shared" ] && ! bash "$here/linkshared.sh" "$base.shared" "$work"; then
  echo "skipped"; exit 0
fi
want_status=0
[ -f "$base.status" ] && want_status=$(cat "$base.status")
cd "$work"
SOURCE_DATE_EPOCH=1700000000 timeout 30 "$qel" <"$tin" >"$work/stdout.txt" 2>"$work/stderr.txt"
status=$?
fail=0
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"; fail=1
fi
got=$work/stdout.txt
if [ "$(basename "$base")" != startup ]; then
  awk -f "$here/fromstartup.awk" "$work/stdout.txt" >"$work/fromstartup.txt"
  got=$work/fromstartup.txt
fi
if ! diff -u "$base.out" "$got" >"$work/diff.txt"; then
  echo "output differs from $base.out:"; head -n 80 "$work/diff.txt"; fail=1
fi
if [ -s "$work/stderr.txt" ]; then
  echo "unexpected error output:"; head -n 20 "$work/stderr.txt"; fail=1
fi
shopt -s nullglob
if [ -d "$base.expect" ]; then
  for want in "$base.expect"/*; do
    name=$(basename "$want")
    if ! diff -u "$want" "$work/$name" >"$work/diff.txt" 2>&1; then
      echo "file $name differs from $want:"; head -n 40 "$work/diff.txt"; fail=1
    fi
  done
fi
for ps in "$work"/*.ps; do
  if ! bash "$here/../../scripts/check_ps.sh" "$ps"; then fail=1; fi
done
if [ -f "$base.mapcheck" ]; then
  while read -r ps lines events opts; do
    [ -n "$ps" ] || continue
    # shellcheck disable=SC2086 # the options are words for awk
    if ! (cd "$work" && awk $opts -f "$here/mapcheck.awk" "$lines" "$events" "$ps"); then
      echo "map check of $ps failed"; fail=1
    fi
  done <"$base.mapcheck"
fi
exit $fail
