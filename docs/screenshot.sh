#!/usr/bin/env bash
# Takes docs/main-window.png: the window under Xvfb with the example project typed in.
# Needs xvfb, x11-apps (xwd), xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
build/pellorin-gui >/dev/null 2>&1 &
gui=$!
sleep 2
window=$(xdotool search --name '^Pellorin$' | head -1)
xdotool type --window "$window" "$PWD/examples/vb4/Orders.vbp"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" docs/main-window.png
kill $gui
