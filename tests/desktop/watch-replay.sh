#!/bin/sh
# "Watch replay" in the window, under real X input (xdotool): the autopilot finishes GT level 1
# and the replay is asked for (watch-replay-finish.txt); on its control bar the speed goes to
# 2x, Space pauses it (two pictures a moment apart are the same), the Camera button turns to the
# orbit camera and a drag turns it (the picture changes), Resume and 4x play it to its end, which
# must be the recorded one: the log's time is the record's. Run under xvfb-run with a 1280x720
# screen. QUALITY=N stores that quality step in the save first (scripts/screenshots takes the
# README's picture of the orbit camera at the high one).
#   watch-replay.sh CARSTUNTS CONFIG SCRIPT WORKDIR
set -eu
game=$1
config=$2
script=$3
work=$4
rm -rf "$work" && mkdir -p "$work/shots"
transcript=$work/transcript.txt
if [ -n "${QUALITY:-}" ]; then
    printf 'store Quality int %s\n' "$QUALITY" >"$work/quality.txt"
    "$game" play --headless --script "$work/quality.txt" --save "$work/save" \
        --config "$config" >/dev/null
fi

"$game" play --window 1280x720 --script "$script" --screenshot-dir "$work/shots" \
    --save "$work/save" --config "$config" >"$transcript" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
name=watch-replay
. "$(dirname "$0")/window-input.sh"
differ() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The bar's nine buttons, 190 canvas units apart round the middle, 80 above the bottom: in the
# 1280x720 window each is at x = (960 + (i - 4) * 190) * 2 / 3, y = 666.
bar_y=666
speed_2x=513
speed_4x=640
pause=767
camera=1020

await "replay: watching gt-01 again" 120
await_button "$pause" 646 30 # above its label
click "$speed_2x" "$bar_y"
sleep 3 # past the level's intro, the race's gauges up
xdotool key space
sleep 0.5
import -window root "$work/paused-1.png"
sleep 1
import -window root "$work/paused-2.png"
case "$(differ "$work/paused-1.png" "$work/paused-2.png")" in
    0) ;;
    *) fail "the picture moved while paused" ;;
esac

click "$camera" "$bar_y"
sleep 0.5
import -window root "$work/orbit-before.png"
xdotool mousemove --sync 640 300 mousedown 1
for step in $(seq 12); do
    xdotool mousemove_relative --sync -- 20 6
    sleep 0.02
done
xdotool mouseup 1
xdotool mousemove --sync 640 300 click 5 click 5 click 5 # farther
sleep 0.5
import -window root "$work/orbit.png"
case "$(differ "$work/orbit-before.png" "$work/orbit.png")" in
    [1-9]*) ;;
    *) fail "the drag did not turn the orbit camera" ;;
esac

click "$pause" "$bar_y" # Resume
click "$speed_4x" "$bar_y"
await "replay: gt-01: the run ended as recorded: finished at" 60
wait "$pid" || fail "the window script failed"
trap - EXIT

# The end played again is the record's: the same time, to the millisecond shown.
watched=$(sed -n 's/.*ended as recorded: finished at \([0-9.]*\) s.*/\1/p' "$transcript")
recorded=$(sed -n 's/.*"time": *\([0-9.]*\).*/\1/p' "$work/save/records/records.json")
awk -v a="$watched" -v b="$recorded" 'BEGIN { d = a - b; exit !(d < 0.0005 && d > -0.0005) }' ||
    fail "watched to $watched s, the record is $recorded s"
