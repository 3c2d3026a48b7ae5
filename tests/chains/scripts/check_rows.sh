#!/usr/bin/env bash
# Reads a script's dumps of the chain list, each ended by a dump of the list's title, and checks
# that every dump shows one unbroken run of numbered chains that fills the view; the first dump
# must end on the newest chain and a later one must reach the oldest.
awk '
  /\/OpenClose\/name \| text \| Hunt [0-9]+ \|/ {
    n = $0; sub(/.*Hunt /, "", n); sub(/ .*/, "", n); names[count++] = n + 0; next
  }
  /ChainMenuUI\/Title \| text \|/ {
    if (count < 5) { print "dump " dumps ": only " count " rows"; bad = 1 }
    min = names[0]; max = names[0]
    for (i = 1; i < count; i++) { if (names[i] < min) min = names[i]; if (names[i] > max) max = names[i] }
    if (max - min + 1 != count) { print "dump " dumps ": rows " min ".." max " are not " count " chains in a row"; bad = 1 }
    if (dumps == 0 && max != newest) { print "the list did not open on the newest chain"; bad = 1 }
    if (min == 0) reachedOldest = 1
    dumps++; count = 0
  }
  END {
    if (dumps < 3) { print "only " dumps " dumps"; bad = 1 }
    if (!reachedOldest) { print "no dump reached the oldest chain"; bad = 1 }
    exit bad
  }' newest="${1:-4999}"
