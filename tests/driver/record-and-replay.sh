#!/bin/sh
# A driver's run recorded through `carstunts drive --record`, then played again headless: the
# replay must end with the run's own last line, and the run (a minute or more) fit in 8 KB.
#
#   record-and-replay.sh CARSTUNTS FOLDER DRIVER [DRIVER ARGUMENT...]
#
# The driver is run with its arguments and then `--record FOLDER/run.replay`, which it hands to
# `carstunts drive`; its last line of output ends with the game's last line.
set -eu
carstunts=$1
folder=$2
shift 2
rm -rf "$folder" && mkdir -p "$folder"
replay=$folder/run.replay
"$@" --record "$replay" >"$folder/driven.txt" || { cat "$folder/driven.txt"; exit 1; }
driven=$(tail -n 1 "$folder/driven.txt" | sed 's/^[^{]*//')
"$carstunts" replay --headless "$replay" >"$folder/replayed.txt"
replayed=$(cat "$folder/replayed.txt")
bytes=$(stat -c %s "$replay")
seconds=$(echo "$driven" | sed 's/.*"time":\([0-9.]*\).*/\1/')
echo "driven:   $driven"
echo "replayed: $replayed"
echo "replay:   $bytes bytes for $seconds s of race"
[ "$driven" = "$replayed" ] || { echo "the replay ended otherwise than the run"; exit 1; }
[ "${seconds%.*}" -ge 60 ] || { echo "a run of less than a minute: drive a longer level"; exit 1; }
[ "$bytes" -le 8192 ] || { echo "a run of a minute or more must fit in 8 KB"; exit 1; }
