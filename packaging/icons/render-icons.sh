#!/bin/sh
# Korvani Sudoku. Licensed under the MIT licence.
# Renders the fixed-size PNG icons from the scalable one. Run it after
# editing the SVG and commit the PNGs: the build itself needs no SVG tools.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")/hicolor"
svg=scalable/apps/io.github.korvani.Sudoku.svg
for size in 48 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$svg" \
    --output "${size}x${size}/apps/io.github.korvani.Sudoku.png"
done
