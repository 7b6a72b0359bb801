#!/usr/bin/env bash
# Takes docs/main-window.png: the window under Xvfb with an example project and output directory
# typed in. The paths are typed, not browsed to, so that the picture shows the same neutral paths
# whichever machine takes it. Needs xvfb, x11-apps (xwd), xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
project=/home/user/vb/Orders.vbp
outdir=/home/user/vb/html
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
build/pellorin-gui >/dev/null 2>&1 &
gui=$!
sleep 2
window=$(xdotool search --name '^Pellorin$' | head -1)
# Without a window manager xdotool warns about the input focus at every key; the picture shows
# whether the keys arrived.
xdotool type --window "$window" "$project" 2>/dev/null
# Entering the output box may propose a folder: select what it holds and type over it.
xdotool key --window "$window" Tab ctrl+a 2>/dev/null
xdotool type --window "$window" "$outdir" 2>/dev/null
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" docs/main-window.png
kill $gui
