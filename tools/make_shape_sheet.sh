#!/bin/sh
# Draws docs/shapes.svg, the sheet of every shape, with the shape tool of a
# build folder, and renders it as a PNG beside the tool (rsvg-convert, from
# librsvg2-bin). Run it after changing a shape: the suite fails while the
# committed sheet no longer matches the registry.
# Usage: tools/make_shape_sheet.sh [build-folder]   (default build)
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
"$build/tessaviron_shapes" --sheet docs/shapes.svg
rsvg-convert -o "$build/shapes.png" docs/shapes.svg
echo "docs/shapes.svg written; $build/shapes.png rendered from it"
