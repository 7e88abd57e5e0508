#!/usr/bin/env bash
# Checks a PostScript file written by qel. Files that stand alone (types 1
# and 2) are rendered by Ghostscript, which must succeed silently, and their
# page count must match the %%Pages: line. Type-3 files and overlays use
# procedures they do not define and are checked by structure only.
set -u
f=$1
head1=$(head -n 1 "$f")
case "$head1" in
  %!PS*) ;;
  *) echo "$f: no PostScript header"; exit 1 ;;
esac
grep -q '^%%EOF' "$f" || { echo "$f: no trailer"; exit 1; }
if grep -q '^%%qel-standalone' "$f" || ! grep -q -E '^%%(Overlay|qel-type3)' "$f"; then
  pages=$(sed -n 's/^%%Pages: *\([0-9][0-9]*\).*/\1/p' "$f" | tail -n 1)
  out=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$f" 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || [ -n "$out" ]; then echo "$f: Ghostscript failed: $out"; exit 1; fi
  if [ -n "$pages" ]; then
    n=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$f" 2>&1 | grep -c '^%%BoundingBox')
    if [ "$n" != "$pages" ]; then echo "$f: $n pages rendered, %%Pages: $pages"; exit 1; fi
  fi
fi
exit 0
