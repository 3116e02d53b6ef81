#!/bin/sh
# The GT level list in the window, under real X input (xdotool): boot to the menu, walk to the
# list, roll the mouse wheel over the strip until level 12 is on screen, take the picture and
# press level 12, which must choose it. Run under xvfb-run with a 1280x720 screen.
#   level-list-scroll.sh CARSTUNTS CONFIG WORKDIR
set -eu
game=$1
config=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
save=$work/save
transcript=$work/transcript.txt

# Past the tutorial, every GT level open, a few stars earned; no list opened yet, so the list
# writes its scroll key when it first opens.
cat >"$work/seed.txt" <<'SEED'
store TutStates int 16
store SelectedLevel int 0
store Unlock int 14
store LevelStar1 int 3
store LevelStar11 int 2
store LevelStar12 int 3
store LevelStar13 int 1
SEED
"$game" play --headless --script "$work/seed.txt" --save "$save" --config "$config" >/dev/null

"$game" play --window 1280x720 --save "$save" --config "$config" >"$transcript" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
name=level-list-scroll
. "$(dirname "$0")/window-input.sh"

await "store UnlockVehical1 " 30 # the main menu has started
await_button 520 530 30         # its Play button, past the label
click 640 560                   # Play: the garage
await_button 1110 460 30        # its next button, past the label
click 1173 493                  # the car chosen: the mode screen
await_button 100 250 60 # the mode screen's GT Racing button, past its label
click 240 320
await "store ContainerPos " 60 # the list, 4 s of the game's real time later
sleep 1

# A drag to the left moves the strip (and it glides on): the picture changes.
import -window root "$work/opened.png"
xdotool mousemove --sync 1000 360 mousedown 1
for step in $(seq 20); do
    xdotool mousemove_relative --sync -- -30 0
    sleep 0.02
done
xdotool mouseup 1
sleep 2
import -window root "$work/dragged.png"
changed=$(compare -metric AE "$work/opened.png" "$work/dragged.png" null: 2>&1 || true)
case "$changed" in
    [1-9]*) ;;
    *)
        echo "level-list-scroll: the drag did not move the strip ($changed pixels changed)" >&2
        exit 1
        ;;
esac

# The wheel back to the start (it stops there), then each notch toward the end moves the strip
# 300 canvas units: 19 bring level 12 near the middle.
xdotool mousemove --sync 640 360
for notch in $(seq 40); do
    xdotool click 4
done
for notch in $(seq 19); do
    xdotool click 5
    sleep 0.05
done
sleep 1
import -window root "$work/level-list-12.png"
click 727 360 # level 12, 130 canvas units right of the middle
await "store SelectedLevel int 11" 5
kill "$pid"
wait "$pid" || true
trap - EXIT
