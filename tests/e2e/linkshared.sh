#!/usr/bin/env bash
# Links the shared test data a transcript names in NAME.shared ("SHORTNAME
# PATH" a line, PATH under ../shared/testdata beside the checkout) into a
# working directory by their short names. Usage: linkshared.sh NAME.shared DIR.
# Exits 2 (with a line naming the file) when the shared data are absent.
set -u
shared=$(cd "$(dirname "$0")/../../.." && pwd)/shared/testdata
while read -r short path; do
  [ -n "$short" ] || continue
  if [ ! -f "$shared/$path" ]; then echo "no shared test data ($path)"; exit 2; fi
  ln -s "$shared/$path" "$2/$short"
done <"$1"
