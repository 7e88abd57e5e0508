# Prints a qel transcript from the end of its start-up: from the frame of the
# first main menu on. A run that never reaches the main menu prints whole.
{ line[NR] = $0 }
END {
  from = 1
  for (i = 2; i <= NR; i++)
    if (index(line[i], " @ main program ") == 1) { from = i - 1; break }
  for (i = from; i <= NR; i++) print line[i]
}
