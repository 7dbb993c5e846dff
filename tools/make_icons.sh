#!/bin/sh
# Draws the programs' icon from the tesseract (the shape hypercube:4), with
# the shape tool of a build folder: data/icons/tessaviron.svg, the PNGs of
# the sizes desktops look for under share/icons/hicolor (data/icons/NxN.png,
# rendered with rsvg-convert from librsvg2-bin) and the Windows programs'
# app/windows/tessaviron.ico (python3 packs it). Run it after changing the icon's
# drawing; the files it writes are committed.
# Usage: tools/make_icons.sh [build-folder]   (default build)
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
shape=$("$build/tessaviron_shapes" | awk '$2 == "hypercube:4" { print $1; exit }')
[ -n "$shape" ] || { echo "make_icons.sh: the registry has no shape hypercube:4" >&2; exit 1; }
sizes="16 22 24 32 48 64 128 256"
mkdir -p data/icons
"$build/tessaviron_shapes" --icon $shape > data/icons/tessaviron.svg
for size in $sizes; do
    rsvg-convert -w "$size" -h "$size" -o "data/icons/${size}x${size}.png" data/icons/tessaviron.svg
done
# Windows shows 16 to 48 pixels in lists and 256 in large views. The .ico
# holds the PNGs as they are (Windows Vista and later read PNG entries),
# written here as its 6-byte header and one 16-byte entry per image.
python3 - app/windows/tessaviron.ico 16 24 32 48 256 <<'ICO'
import struct, sys
out, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
images = [open('data/icons/%dx%d.png' % (s, s), 'rb').read() for s in sizes]
data = struct.pack('<HHH', 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, image in zip(sizes, images):
    data += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
    offset += len(image)
open(out, 'wb').write(data + b''.join(images))
ICO
echo "data/icons/tessaviron.svg, data/icons/*.png and app/windows/tessaviron.ico written"
