#!/usr/bin/env bash
# Rewrites the expected output of transcript tests from a fresh run of qel,
# after a deliberate change of the dialogue: review `git diff tests/e2e`
# before committing. Every transcript but `startup` is stored from the end
# of the start-up on; the files a run must leave (NAME.expect/) are
# refreshed with it. Usage: scripts/retranscript.sh BUILD_DIR NAME...
set -u
qel=$(cd "$1" && pwd)/qel
shift
here=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
for name in "$@"; do
  base=$here/$name
  work=$(mktemp -d)
  [ -d "$base.files" ] && cp -r "$base.files/." "$work/"
  [ -f "$base.shared" ] && bash "$here/linkshared.sh" "$base.shared" "$work"
  (cd "$work" && SOURCE_DATE_EPOCH=1700000000 timeout 30 "$qel" <"$base.in" >"$work/stdout.txt" 2>/dev/null)
  if [ "$name" = startup ]; then cp "$work/stdout.txt" "$base.out"
  else awk -f "$here/fromstartup.awk" "$work/stdout.txt" >"$base.out"; fi
  # Files the run must leave (NAME.expect/) are refreshed from the run too.
  if [ -d "$base.expect" ]; then
    for want in "$base.expect"/*; do cp "$work/$(basename "$want")" "$want"; done
  fi
  rm -rf "$work"
done
