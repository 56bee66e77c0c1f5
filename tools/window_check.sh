#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, clicks it and presses a key, and reads from its log that it
# answered. On the way: a second copy on the same data folder must refuse in one line, and SIGTERM must end the game
# in order. Leaves a picture of the screen in build/window-check.png.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/skyrend}
work=$(mktemp -d)
xvfb=
player=

finish() {
  [[ -n $player ]] && kill "$player" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "window check: $*" >&2
  [[ -f $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# Waits up to ten seconds for a line matching $1 in the game's log.
await_log() {
  for _ in $(seq 100); do
    grep -q -- "$1" "$work/game.log" && return 0
    sleep 0.1
  done
  fail "the game never logged \"$1\""
}

# A 1600x900 screen with a 1280x720 window in its middle, so that a click also checks the mapping to design units.
Xvfb -displayfd 3 -screen 0 1600x900x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

"$game" --data-dir "$work/data" --size 1280x720 --verbose 2>"$work/game.log" &
player=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Skyrend$' | head -1) || fail "no window appeared"
await_log "playing from"

if second=$("$game" --data-dir "$work/data" 2>&1); then fail "a second copy on the same folder started"; fi
[[ $(wc -l <<<"$second") == 1 && $second == *already* ]] || fail "the second copy said: $second"

xdotool windowfocus --sync "$window" || true
xdotool mousemove 480 270 click 1
await_log "First press: pointer 0 at 320, 180"
xdotool key j
await_log "First key: J"

python3 tools/xwd_to_png.py "$work/Xvfb_screen0" build/window-check.png
kill -TERM "$player"
status=0
wait "$player" || status=$?
player=
((status == 0)) || fail "the game ended with status $status after SIGTERM"
grep -q "Leaving the game" "$work/game.log" || fail "the game did not leave in order"
echo "window check: the game answered a click and a key, refused a second copy and quit on SIGTERM"
