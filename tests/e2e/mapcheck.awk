# Checks the drawing of a world map in a plot file: the arguments are the
# GSHHS line file, the ndk events and the plot file (points, 1/72 inch).
# The coastlines are the open paths drawn after the last text (the grid's
# labels), the event symbols the closed paths. Asserted:
# - no coastline segment is longer than half the map frame (17 cm wide);
# - every coastline point and symbol centre lies on the page and in the map
#   frame, the box of 17 by 26 cm whose lower-left corner is at (2, 2) cm;
# - with -v clat=... -v clon=... (an orthographic map of the visible disc
#   of radius 1 scaled to the frame's width): no segment of a coastline
#   polygon lying wholly more than 90 degrees from the centre and no event
#   farther than 90 degrees is drawn where the projection folds it into the
#   disc, and every nearer event is drawn where it belongs. Within 6 degrees
#   beyond the horizon the fold lands within a fraction of a point of what
#   lies as far before it, so the fold is looked for only farther out.
# Prints one line per failure and exits 1 on any.
function fail(msg) { print "mapcheck: " msg; bad = 1 }
function rad(d) { return d * 3.14159265358979 / 180 }
# Paper position (px, py) of (lon, lat) on the orthographic; the cosine of
# the distance from the centre in cosd.
function ortho(lon, lat,    dl) {
  dl = rad(lon - clon)
  cosd = sin(rad(clat)) * sin(rad(lat)) + cos(rad(clat)) * cos(rad(lat)) * cos(dl)
  px = x0 + (1 + cos(rad(lat)) * sin(dl)) * unit
  py = y0 + (1 + cos(rad(clat)) * sin(rad(lat)) - sin(rad(clat)) * cos(rad(lat)) * cos(dl)) * unit
}
function cell(x, y) { return int(x + 10000) "," int(y + 10000) }
# True when a drawn coastline segment joins (ax, ay) to (bx, by) within tol.
function drawnseg(ax, ay, bx, by,    i, j, k, n, key, parts, s) {
  for (i = -1; i <= 1; i++) for (j = -1; j <= 1; j++) {
    key = cell(ax + i, ay + j)
    if (!(key in segs)) continue
    n = split(segs[key], parts, ";")
    for (k = 1; k <= n; k++) {
      split(parts[k], s, " ")
      if ((s[1] - ax)^2 + (s[2] - ay)^2 < tol2 && (s[3] - bx)^2 + (s[4] - by)^2 < tol2) return 1
      if ((s[1] - bx)^2 + (s[2] - by)^2 < tol2 && (s[3] - ax)^2 + (s[4] - ay)^2 < tol2) return 1
    }
  }
  return 0
}
function symbolnear(x, y,    i) {
  for (i = 1; i <= nsym; i++) if ((symx[i] - x)^2 + (symy[i] - y)^2 < tol2) return 1
  return 0
}
BEGIN {
  cm = 28.35   # points per centimetre in the plot files
  x0 = 2 * cm; y0 = 2 * cm; fx1 = 19 * cm; fy1 = 28 * cm
  pagex = 21 * cm; pagey = 29.7 * cm
  unit = 8.5 * cm   # the visible disc of radius 1 across the frame's 17 cm
  tol2 = 0.5 ^ 2; eps = 0.05
}
FILENAME == ARGV[1] {   # GSHHS polygons
  if ($1 ~ /^P/) { np++; next }
  plon[np, ++pn[np]] = $1; plat[np, pn[np]] = $2
  next
}
FILENAME == ARGV[2] {   # ndk: line 1 of each five holds latitude and longitude
  if ((FNR - 1) % 5 == 0) { ne++; elat[ne] = substr($0, 28, 6) + 0; elon[ne] = substr($0, 35, 7) + 0 }
  next
}
$NF == "show" { shows++ }
$NF == "newpath" { n = 0; closed = 0; next }
$NF == "moveto" || $NF == "lineto" { n++; x[n] = $1; y[n] = $2; op[n] = $NF; next }
$1 == "closepath" { closed = 1; next }
$NF == "stroke" {
  np2++
  if (closed) {   # a symbol: its centre, the mean of its distinct corners
    sx = 0; sy = 0
    for (i = 1; i < n; i++) { sx += x[i]; sy += y[i] }
    nsym++; symx[nsym] = sx / (n - 1); symy[nsym] = sy / (n - 1)
    next
  }
  pathshows[np2] = shows
  pathn[np2] = n
  for (i = 1; i <= n; i++) { px_[np2, i] = x[i]; py_[np2, i] = y[i]; pop[np2, i] = op[i] }
  next
}
END {
  for (p = 1; p <= np2; p++) {
    if (!(p in pathshows) || pathshows[p] < shows) continue
    for (i = 1; i <= pathn[p]; i++) {
      X = px_[p, i]; Y = py_[p, i]
      ncoast++
      if (X < -eps || X > pagex + eps || Y < -eps || Y > pagey + eps) fail("coastline point off the page: " X " " Y)
      else if (X < x0 - eps || X > fx1 + eps || Y < y0 - eps || Y > fy1 + eps) fail("coastline point outside the frame: " X " " Y)
      if (i == 1 || pop[p, i] != "lineto") continue
      len = sqrt((X - px_[p, i - 1])^2 + (Y - py_[p, i - 1])^2)
      if (len > 8.5 * cm) fail("coastline segment of " len " points")
      key = cell(px_[p, i - 1], py_[p, i - 1])
      segs[key] = segs[key] (segs[key] == "" ? "" : ";") px_[p, i - 1] " " py_[p, i - 1] " " X " " Y
    }
  }
  if (ncoast == 0) fail("no coastline drawn")
  for (i = 1; i <= nsym; i++)
    if (symx[i] < x0 - eps || symx[i] > fx1 + eps || symy[i] < y0 - eps || symy[i] > fy1 + eps)
      fail("symbol outside the frame: " symx[i] " " symy[i])
  if (clat == "") exit bad
  for (q = 1; q <= np; q++) {
    far = 1
    for (i = 1; i <= pn[q] && far; i++) { ortho(plon[q, i], plat[q, i]); if (cosd >= 0) far = 0; if (cosd > -0.1) nearrim = 1 }
    if (!far) continue
    nfar++
    if (nearrim) { nearrim = 0; continue }
    for (i = 2; i <= pn[q]; i++) {
      ortho(plon[q, i - 1], plat[q, i - 1]); ax = px; ay = py
      ortho(plon[q, i], plat[q, i])
      if (drawnseg(ax, ay, px, py)) { fail("polygon " q " beyond 90 degrees is drawn"); break }
    }
  }
  if (nfar == 0) fail("no polygon beyond 90 degrees to check")
  # Where an event in sight is drawn, a far one folded onto it is not told apart.
  for (e = 1; e <= ne; e++) {
    if (elat[e] < -80 || elat[e] > 80) continue
    ortho(elon[e], elat[e])
    if (cosd > 0.001 && !symbolnear(px, py)) fail("event " e " in sight is not drawn")
    if (cosd >= 0) { nsight++; sightx[nsight] = px; sighty[nsight] = py }
  }
  for (e = 1; e <= ne; e++) {
    if (elat[e] < -80 || elat[e] > 80) continue
    ortho(elon[e], elat[e])
    if (cosd >= -0.1 || !symbolnear(px, py)) continue
    hidden = 0
    for (i = 1; i <= nsight; i++) if ((sightx[i] - px)^2 + (sighty[i] - py)^2 < tol2) hidden = 1
    if (!hidden) fail("event " e " beyond 90 degrees is drawn")
    else nfolded++
  }
  exit bad
}
