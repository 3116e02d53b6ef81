# Shared by the window tests under real X input (sourced): waiting on the game's transcript and
# on the window's pixels, and clicking. The sourcing script sets `name`, `work`, `transcript`
# and `pid` (the game's process) first.

# Fails the test in one line, with the screen kept as $work/failed.png.
fail() {
    echo "$name: $1 (screen in $work/failed.png)" >&2
    import -window root "$work/failed.png" || true
    exit 1
}
# Waits up to $2 seconds for a line of the transcript holding $1.
await() {
    tries=$(($2 * 10))
    while ! grep -q "$1" "$transcript"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$pid" 2>/dev/null; then
            fail "no \"$1\" in the transcript"
        fi
        sleep 0.1
    done
}
# Waits up to $3 seconds for the window's pixel at $1,$2 to show a button's face (orange).
await_button() {
    tries=$(($3 * 2))
    while ! import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        grep -q F28C1F; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$pid" 2>/dev/null; then
            fail "no button at $1,$2"
        fi
        sleep 0.5
    done
}
# A click at a point of the 1280x720 window.
click() {
    xdotool mousemove --sync "$1" "$2" click 1
}
