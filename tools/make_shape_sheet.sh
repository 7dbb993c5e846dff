#!/bin/sh
# Draws docs/shapes.svg, the sheet of every shape, and writes docs/shapes.txt,
# the listing of every shape in registry order (index name form dim vertices
# edges, the rocks from the sheet's seed, the clocks at 10:10:30), with the
# shape tool of a build folder, and renders the sheet as a PNG beside the tool
# (rsvg-convert, from librsvg2-bin). Run it after changing a shape: the suite
# fails while the committed sheet or listing no longer matches the registry.
# Usage: tools/make_shape_sheet.sh [build-folder]   (default build)
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
"$build/tessaviron_shapes" --sheet docs/shapes.svg
"$build/tessaviron_shapes" --sheet-pose >docs/shapes.txt.new
mv docs/shapes.txt.new docs/shapes.txt
rsvg-convert -o "$build/shapes.png" docs/shapes.svg
echo "docs/shapes.svg and docs/shapes.txt written; $build/shapes.png rendered from the sheet"
