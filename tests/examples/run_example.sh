#!/usr/bin/env bash
# Runs the worked example exactly as README.md's "First run" section says:
# its one command, from a scratch folder laid out as the checkout (examples/
# and build/qel), and compares what it prints (from the end of the start-up,
# as the transcripts of tests/e2e) and the files it leaves in build/dixie with
# those kept in dixie/: dixie/transcript.txt and dixie/files/. Every file it
# leaves must be named in that section and the tensor the section quotes must
# be printed, so the README and the example cannot drift apart.
# Usage: run_example.sh QEL [refresh]; "refresh" rewrites dixie/ from the run,
# after a deliberate change (review the diff).
set -u
qel=$1
mode=${2:-check}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
want=$here/dixie
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A section of the README and the fenced blocks of a given language in it.
section() { awk '/^## First run$/ { s = 1; next } s && /^## / { exit } s' "$root/README.md"; }
fenced() { section | awk -v f="$1" '$0 == "```" f { c = 1; next } c && $0 == "```" { c = 0 } c'; }
cmd=$(fenced sh)
[ "$(printf '%s\n' "$cmd" | grep -c .)" = 1 ] || { echo "README: First run needs one command, got: $cmd"; exit 1; }

ln -s "$root/examples" "$work/examples"
mkdir "$work/build"
ln -s "$(cd "$(dirname "$qel")" && pwd)/$(basename "$qel")" "$work/build/qel"
(cd "$work" && timeout 60 bash -c "$cmd" >"$work/stdout.txt" 2>"$work/stderr.txt")
status=$?
awk -f "$root/tests/e2e/fromstartup.awk" "$work/stdout.txt" >"$work/transcript.txt"
left=$work/build/dixie
names() { (cd "$1" && ls | grep -vx dixie.txt); }

if [ "$mode" = refresh ]; then
  rm -rf "$want" && mkdir -p "$want/files"
  cp "$work/transcript.txt" "$want/"
  for n in $(names "$left"); do cp "$left/$n" "$want/files/"; done
  exit 0
fi

fail=0
[ "$status" = 0 ] || { echo "exit status $status"; fail=1; }
[ -s "$work/stderr.txt" ] && { echo "error output:"; head -n 20 "$work/stderr.txt"; fail=1; }
if ! diff -u "$want/transcript.txt" "$work/transcript.txt" >"$work/diff.txt"; then
  echo "transcript differs:"; head -n 80 "$work/diff.txt"; fail=1
fi
if [ "$(names "$left")" != "$(names "$want/files")" ]; then
  echo "files left: $(names "$left" | tr '\n' ' '), kept: $(names "$want/files" | tr '\n' ' ')"; fail=1
fi
for n in $(names "$want/files"); do
  if ! diff -u "$want/files/$n" "$left/$n" >"$work/diff.txt" 2>&1; then
    echo "file $n differs:"; head -n 40 "$work/diff.txt"; fail=1
  fi
done
for n in $(names "$left"); do
  section | grep -qF "\`$n\`" || { echo "README: First run does not name $n"; fail=1; }
done
# The lines the README quotes follow each other in the transcript.
if ! fenced text | awk 'NR == FNR { q[++n] = $0; next }
     { t[++m] = $0 }
     END { for (i = 1; i + n - 1 <= m; i++) { for (j = 1; j <= n && t[i + j - 1] == q[j]; j++);
                                             if (j > n) exit 0 }
           exit 1 }' - "$work/transcript.txt"; then
  echo "README: the lines First run quotes are not printed"; fail=1
fi
for ps in "$left"/*.ps; do bash "$root/scripts/check_ps.sh" "$ps" || fail=1; done
exit $fail
