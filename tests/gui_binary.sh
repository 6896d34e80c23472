#!/usr/bin/env bash
# The real `amplora-gui` binary where it must not open a window: no display, a display that
# does not answer, usage errors, and a screenshot run whose file cannot be read. Each ends at
# once with its exit status and one line on stderr, never with Qt's abort or a waiting box.
set -u
gui=${1:?path to amplora-gui}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# expect NAME STATUS STDERR COMMAND...: exit status and the whole stderr, one line.
expect() {
    local name=$1 want=$2 line=$3; shift 3
    timeout 60 "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" != "$want" ] || [ "$(cat "$work/err")" != "$line" ]; then
        echo "FAIL $name: exit $got (expected $want), stderr:"; cat "$work/err"; fail=1
    else
        echo "ok   $name"
    fi
}

export QT_QPA_PLATFORM=xcb
expect "no display" 1 "amplora-gui: cannot open the display: DISPLAY is not set" \
    env -u DISPLAY "$gui"
expect "a display nobody serves" 1 "amplora-gui: cannot open the display :55" \
    env DISPLAY=:55 "$gui"
expect "-display of Qt names the display" 1 "amplora-gui: cannot open the display :56" \
    env DISPLAY=:55 "$gui" -display :56
expect "help without a display" 0 "" env -u DISPLAY "$gui" --help
expect "unknown option" 2 "amplora-gui: unknown option --bogus" env -u DISPLAY "$gui" --bogus
expect "--screenshot without a picture" 2 \
    "amplora-gui: missing value after '--screenshot'" "$gui" --screenshot
expect "--screenshot into a missing folder" 2 \
    "amplora-gui: cannot write nodir/x.png: the folder nodir does not exist" \
    "$gui" --screenshot nodir/x.png

# Drawn off screen, Qt says a word of its own on stderr; the program's line is the last.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
mkdir "$work/adir"
timeout 60 "$gui" --screenshot "$work/x.png" "$work/adir" >"$work/out" 2>"$work/err"
got=$?
last=$(tail -n 1 "$work/err")
if [ "$got" = 1 ] && [ "$last" = "amplora-gui: cannot read $work/adir: Is a directory" ] &&
    [ ! -e "$work/x.png" ]; then
    echo "ok   --screenshot of a folder as sequence file"
else
    echo "FAIL --screenshot of a folder as sequence file: exit $got, stderr:"; cat "$work/err"
    fail=1
fi
exit $fail
