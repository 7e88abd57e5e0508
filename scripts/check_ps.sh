#!/usr/bin/env bash
# Checks a PostScript plot file written by qel: check_ps.sh FILE
# The type is told by the first line: "%!" types 1 and 2, which stand alone
# and are rendered by Ghostscript (no error output, page count equal to the
# %%Pages: line); "%!PS-Adobe-2.0 EPSF-1.2" type 3 and "% Ready to go" an
# overlay, which use procedures they do not define and are checked by
# structure: exact header and trailer, every body line a known record.
set -u
f=${1:?usage: check_ps.sh FILE}
[ -r "$f" ] || { echo "$f: cannot read"; exit 1; }
mapfile -t L < "$f"
n=${#L[@]}
[ "$n" -gt 0 ] || { echo "$f: empty"; exit 1; }

fail() { echo "$f: $*"; exit 1; }

num=' ?-?[0-9]+\.[0-9]*'
known=(
  "^$num $num (M|L|m|l|moveto|lineto)\$"
  '^(np|newpath|sk|stroke|S|cp|closepath|cp gs|closepath gsave|b|s|show|gsave showpage|%%End Page|grestore)$'
  "^$num (slw|setlinewidth|w)\$"
  '^( *[0-9]+\.[0-9]{3} ){3}setrgbcolor( fill (gr|grestore))?$'
  '^ *[0-9]+\.[0-9]{3} (stg|setgray) fill (gr|grestore)$'
  '^ *-?[0-9]+\.[0-9]{2} rotate$'
  '^-?[0-9]+ [^ ]+ (sym|findfont exch scalefont setfont)$'
  '^\(.*\)( show)?$'
  '^sl -[12] div 0 G$'
  '^dup stringwidth pop -[12] div 0 rmoveto$'
  '^%%Page: +[0-9]+ +[0-9]+$'
  "^/_[^ ]+ -?[0-9]+ $num 0 ?[0-9] z \\[.*\\]e\$"
  '^\(.*\)t T$'
  '^( *-?[0-9]+\.?[0-9]*)+ (D|G|rlineto|rmoveto|arc|dot|dotf|bx|bxf|rect|rectf|tri|trif|pie|x|sd|setdash|stg|setgray)$'
)

# Lines first..last (0-based) must be known records.
checkbody() {
  local i line re ok
  for ((i = $1; i <= $2; i++)); do
    line=${L[i]}
    ok=0
    for re in "${known[@]}"; do
      if [[ $line =~ $re ]]; then ok=1; break; fi
    done
    [ $ok -eq 1 ] || fail "line $((i + 1)) is no known record: $line"
  done
}

# Expects line $1 (0-based) to be exactly $2.
expect() { [ "${L[$1]-}" == "$2" ] || fail "line $(($1 + 1)) is '${L[$1]-}', expected '$2'"; }

trailer12() {
  [ "$n" -ge 5 ] || fail "too short"
  expect $((n - 5)) "showpage"
  expect $((n - 4)) "%%End Page"
  expect $((n - 3)) "%%Trailer"
  [[ ${L[n - 2]} =~ ^%%Pages:\ +[0-9]+$ ]] || fail "no %%Pages: count before %%EOF"
  expect $((n - 1)) "%%EOF"
}

case "${L[0]}" in
  "%!")
    trailer12
    pages=${L[n - 2]#%%Pages:}
    pages=${pages// /}
    out=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$f" 2>&1 </dev/null)
    rc=$?
    if [ $rc -ne 0 ] || [ -n "$out" ]; then fail "Ghostscript failed: $out"; fi
    rendered=$(gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "$f" 2>&1 </dev/null | grep -c '^%%BoundingBox')
    [ "$rendered" == "$pages" ] || fail "$rendered pages rendered, %%Pages: $pages"
    ;;
  "% Ready to go")
    trailer12
    checkbody 1 $((n - 6))
    ;;
  "%!PS-Adobe-2.0 EPSF-1.2")
    [[ ${L[1]} == "%%Title: "* ]] || fail "no %%Title: line"
    i=2
    for h in "%%DocumentProcessColors: Black" "%%DocumentFonts: Helvetica" \
      "%%DocumentProcSets: Adobe_packedarray 1.0 0" "%%DocumentProcSets: Adobe_cmykcolor 1.1 0" \
      "%%DocumentProcSets: Adobe_cshow 1.1 0" "%%DocumentProcSets: Adobe_customcolor 1.0 0" \
      "%%DocumentProcSets: Adobe_Illustrator881 1.19 0"; do
      expect $i "$h"; i=$((i + 1))
    done
    [ "${L[i]}" == "%%BoundingBox: 0 0 595 842" ] && i=$((i + 1))
    for h in "%AI3_IncludePlacedImages" "%%TemplateBox:297.5 421 297.5 421" "%%TileBox: 10 10 585 832" \
      "%%DocumentPreview: None" "%%EndComments" "%%EndProlog" "%%BeginSetup" \
      "Adobe_cshow /initialize get exec" "Adobe_customcolor /initialize get exec" \
      "Adobe_Illustrator881 /initialize get exec" "%%EndSetup"; do
      expect $i "$h"; i=$((i + 1))
    done
    [[ ${L[i]} =~ ^\ (612|595)\ 0\ translate\ 90\ rotate$ ]] && i=$((i + 1))
    expect $i " 0.00 G"; i=$((i + 1))
    expect $i " 0.00 g"; i=$((i + 1))
    [ "$n" -ge $((i + 7)) ] || fail "too short"
    j=$((n - 7))
    for t in "%%PageTrailer" "%%Trailer" "Adobe_Illustrator881 /terminate get exec" \
      "Adobe_customcolor /terminate get exec" "Adobe_cshow /terminate get exec" \
      "Adobe_packedarray /terminate get exec" "%%EOF"; do
      expect $j "$t"; j=$((j + 1))
    done
    checkbody $i $((n - 8))
    ;;
  *) fail "no PostScript header" ;;
esac
exit 0
