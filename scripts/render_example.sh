#!/usr/bin/env bash
# Renders the two pages of the worked example's plot file into the PNGs the
# README shows: page 1, the fault-slip display's stereonets, into
# docs/dixie-stereonets.png; page 2, the page of the best tensor, into
# docs/dixie-tensor.png. The plot file is the one the README's "First run"
# command leaves (build/dixie/dixie.ps) unless another is given.
# Usage: scripts/render_example.sh [PLOTFILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ps=${1:-$root/build/dixie/dixie.ps}
[ -r "$ps" ] || { echo "no plot file $ps: run the README's First run command first" >&2; exit 1; }
command -v gs >/dev/null || { echo "Ghostscript (gs) is needed: apt-get install ghostscript" >&2; exit 1; }
mkdir -p "$root/docs"
render() {   # page, output name
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -dTextAlphaBits=4 \
    -dGraphicsAlphaBits=4 -dFirstPage="$1" -dLastPage="$1" -sOutputFile="$root/docs/$2" "$ps"
}
render 1 dixie-stereonets.png
render 2 dixie-tensor.png
