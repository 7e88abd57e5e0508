#!/usr/bin/env bash
# The tools beside the program refuse what they cannot use: at once, with a
# non-zero status and one line on standard error naming the value, the file
# and (where one applies) the line. Standard input stays open and silent
# throughout, as a terminal nobody types into: a tool that asks waits, and its
# time limit fails the case.
# Usage: refusals.sh MISFIT_BENCH
set -u
bench=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0

# expect NAME WANT... -- COMMAND...: COMMAND must end within 20 s with a
# non-zero status and exactly one line on standard error holding every WANT.
expect() {
  local name=$1 wants=() status line
  shift
  while [ "$1" != -- ]; do wants+=("$1"); shift; done
  shift
  timeout 20 "$@" >out.txt 2>err.txt < <(sleep 60)
  status=$?
  if [ $status -eq 124 ]; then echo "$name: still running after 20 s"; fail=1; return; fi
  if [ $status -eq 0 ]; then echo "$name: status 0"; fail=1; fi
  if [ "$(grep -c . err.txt)" != 1 ]; then
    echo "$name: want one line on standard error, got:"; head -n 5 err.txt; fail=1; return
  fi
  line=$(cat err.txt)
  for w in "${wants[@]}"; do
    [[ $line == *"$w"* ]] || { echo "$name: '$line' does not name '$w'"; fail=1; }
  done
}

# misfit_bench: fault tables it cannot use, then a tensor list.
printf '0 0 0 0.5\n' >tensors.txt
printf "'T'\n'strike' 'dip' 'rake'\n10 45 -112\n" >faults.txt
: >empty.txt
mkdir dir.txt
printf 'a line of junk\n' >junk.txt
printf "'T'\n'strike' 'dip' 'rake'\n" >nodatum.txt
printf "'T'\n'strike' 'dip' 'rake'\n\n" >blankdatum.txt
printf "'T'\n'strike' 'dip' 'rake'\nten forty-five minus\n" >words.txt
printf "'T'\n'strike' 'dip' 'rake'\n10 45 -112\n20 40\n" >short.txt
printf "'T'\n10 45 -112\n20 40 -90\n" >nonames.txt
printf "'T'\n'strike'\n10 45 -112\n" >onename.txt
printf "'T'\n'strike' 'dip' 'rake'\n10 45 NaN\n" >nan.txt
awk 'BEGIN { print "T"; print "s d r"; for (i = 0; i < 1101; i++) print 10, 45, -90 }' >toomany.txt
while read -r file wants; do
  # shellcheck disable=SC2086
  expect "misfit_bench FAULTS $file" "FAULTS $file" $wants -- "$bench" "$file" tensors.txt 1
done <<'TABLE'
nosuch.txt      cannot
empty.txt       line 1:
dir.txt         cannot
junk.txt        line 2:
nodatum.txt     no datum
blankdatum.txt  no datum
words.txt       line 3:
short.txt       line 4:
nonames.txt     line 2:
onename.txt     line 2:
nan.txt         line 3:
toomany.txt     line 1103:
TABLE
printf '1 2 3\n' >t3.txt
printf '# only a comment\n' >t0.txt
expect "misfit_bench TENSORS short" "TENSORS t3.txt" "line 1:" -- "$bench" faults.txt t3.txt 1
expect "misfit_bench TENSORS none" "TENSORS t0.txt" -- "$bench" faults.txt t0.txt 1
expect "misfit_bench TENSORS missing" "TENSORS nosuch.txt" -- "$bench" faults.txt nosuch.txt 1
expect "misfit_bench no arguments" "usage" -- "$bench"
expect "misfit_bench PASSES" "PASSES" -- "$bench" faults.txt tensors.txt 0

# page_bench.sh: a program that fails, one that draws a single page, none.
mkdir fails onepage
printf '#!/bin/sh\necho " END OF KEYBOARD INPUT"\nexit 1\n' >fails/qel
cat >onepage/qel <<'QEL'
#!/bin/sh
printf '%%!PS-Adobe-3.0\n%%%%Page: 1 1\nshowpage\n%%%%Trailer\n%%%%Pages: 1\n' >fs.ps
QEL
chmod +x fails/qel onepage/qel
expect "page_bench qel fails" "status 1" "END OF KEYBOARD INPUT" -- bash "$root/bench/page_bench.sh" fails 1
expect "page_bench one page" "1 of the 9 pages" -- bash "$root/bench/page_bench.sh" onepage 1
expect "page_bench no qel" "$work/qel" -- bash "$root/bench/page_bench.sh" "$work" 1
for runs in 0 abc -1; do
  expect "page_bench RUNS $runs" "'$runs'" -- bash "$root/bench/page_bench.sh" onepage "$runs"
done

# fuzz.sh: bad values are refused before anything is installed or built.
for secs in abc 0 -3 1.5 "" 99999999999; do
  expect "fuzz.sh SECONDS '$secs'" "'$secs'" -- bash "$root/scripts/fuzz.sh" "$secs" colfile
done
for target in nosuch ../colfile "colfile x"; do
  expect "fuzz.sh TARGET '$target'" "'$target'" -- bash "$root/scripts/fuzz.sh" 3 "$target"
done
[ ! -e "$root/build-fuzz/nosuch.log" ] || { echo "fuzz.sh ran a refused target"; fail=1; }

exit $fail
