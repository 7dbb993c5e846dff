#!/bin/sh
# Makes the README's screenshot, docs/screenshot.png: runs the app under a
# virtual X server of the window's size, with a chosen look written to a
# settings file in a temporary home folder, hides the performance readout
# (F1, which also keeps the settings panel in view) and saves the screen.
# The field is random, so every run gives another picture of the same look.
# Usage: tools/make_screenshot.sh [build folder] [output file]
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshot.png}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool (tools/install_deps.sh test)" >&2; exit 1; }
done
if [ ! -x "$build/tessaviron" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j"$(nproc)" --target tessaviron
fi

home=$(mktemp -d /tmp/tessaviron-shot-XXXXXX)
cat > "$home/.tessaviron" <<'LOOK'
speed=30
tumble=45
tumble_var=60
render_dist=240
density=130
size_min=1.6
size_max=6.6
hue=195
hue_cycle=0
multicolor=1
cycle_shapes=0
glow=70
flicker=10
mag_count=2
glass_count=1
mirror_count=1
fullscreen=0
LOOK

app=""
xvfb_pid=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$home"' EXIT
. tools/private_xvfb.sh
start_private_xvfb 1100x760x24

HOME="$home" "$build/tessaviron" >/dev/null &
app=$!
i=0
until xdotool search --name '^Tessaviron$' >/dev/null 2>&1 || [ $i -ge 100 ]; do
    kill -0 "$app" 2>/dev/null || { echo "the app ended before its window showed" >&2; exit 1; }
    sleep 0.1
    i=$((i + 1))
done
window=$(xdotool search --name '^Tessaviron$' | head -n 1)
sleep 2
xdotool windowfocus --sync "$window" key F1
# Let the field move a little and the glow settle before the picture.
sleep 3
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "wrote $out"
