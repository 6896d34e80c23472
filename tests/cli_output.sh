#!/usr/bin/env bash
# The real `amplora` binary against hostile inputs and outputs: directories and devices as
# input, a full device and a file-size limit as output, symlinks and device nodes as targets.
# Each failure must end with exit status 1, exactly one line on stderr, and every earlier
# file byte for byte as it was.
set -u
amplora=${1:?path to amplora}
work=$(mktemp -d)  # the files the commands meet
logs=$(mktemp -d)  # what the commands print
trap 'rm -rf "$work" "$logs"' EXIT
fail=0
say() { echo "$*"; }
bad() { echo "FAIL $*"; fail=1; }

# expect NAME STATUS STDERR_START COMMAND...: exit status and a one-line stderr that begins so.
expect() {
    local name=$1 want=$2 start=$3; shift 3
    "$@" >"$logs/out" 2>"$logs/err"
    local got=$?
    local lines
    lines=$(wc -l <"$logs/err")
    if [ "$got" != "$want" ]; then
        bad "$name: exit $got, expected $want"; cat "$logs/err"
    elif [ -n "$start" ] && { [ "$lines" != 1 ] || [[ "$(cat "$logs/err")" != "$start"* ]]; }; then
        bad "$name: stderr is not one line beginning '$start'"; cat "$logs/err"
    else
        say "ok   $name"
    fi
}

# No temporary file may stay behind in a folder after a failed write.
only() {  # only NAME FOLDER FILES...
    local name=$1 folder=$2; shift 2
    local have want
    have=$(cd "$folder" && ls -A | sort | tr '\n' ' ')
    want=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
    [ "$have" = "$want" ] || bad "$name: folder holds '$have', expected '$want'"
}

mkdir "$work/adir"
# Every subcommand that reads a sequence file, given a directory: exit 1 at once.
for sub in interpret "names show" "seq clean" order primers design; do
    # shellcheck disable=SC2086
    expect "$sub with a directory" 1 "amplora: cannot read $work/adir: Is a directory" \
        timeout 20 "$amplora" $sub "$work/adir"
done
for sub in "tags current" "settings show" "tm acgt" "oligo acgt"; do
    # shellcheck disable=SC2086
    expect "$sub with a directory as settings" 1 \
        "amplora: cannot read $work/adir: Is a directory" \
        timeout 20 "$amplora" $sub --settings "$work/adir"
done
expect "a device as sequence file" 1 "amplora: cannot read /dev/zero: Not a regular file" \
    timeout 20 "$amplora" interpret /dev/zero
mkfifo "$work/fifo"
(sleep 1 && printf '>late\nacgtacgt\n' >"$work/fifo") &
expect "a FIFO whose writer comes a moment later" 0 "" \
    timeout 20 "$amplora" interpret "$work/fifo"
wait
rm "$work/fifo"

# Output to a full device, directly or as the standard output.
expect "design to a full stdout" 1 "amplora: cannot write the standard output" \
    sh -c "'$amplora' design --defaults --example > /dev/full"
expect "help to a full stdout" 1 "amplora: cannot write the standard output" \
    sh -c "'$amplora' --help > /dev/full"
expect "-o /dev/full" 1 "amplora: cannot write /dev/full: No space left on device" \
    "$amplora" seq translate --example -o /dev/full

# A file-size limit during -o and during settings save: the earlier files stay.
printf 'earlier report\n' >"$work/report.txt"
printf 'earlier settings\r\n' >"$work/ampl.ini"
chmod 640 "$work/report.txt"
cp -p "$work/report.txt" "$work/report.orig"
cp -p "$work/ampl.ini" "$work/ampl.orig"
expect "-o past the file-size limit" 1 "amplora: cannot write $work/report.txt: File too large" \
    sh -c "trap '' XFSZ; ulimit -f 1; exec '$amplora' design --defaults -q --example -o '$work/report.txt'"
expect "settings save past the file-size limit" 1 \
    "amplora: cannot write $work/ampl.ini: File too large" \
    sh -c "trap '' XFSZ; ulimit -f 1; exec '$amplora' settings save --defaults -q '$work/ampl.ini'"
cmp -s "$work/report.txt" "$work/report.orig" || bad "the earlier report changed"
cmp -s "$work/ampl.ini" "$work/ampl.orig" || bad "the earlier settings file changed"
only "no temporary file after the limit" "$work" adir report.txt report.orig ampl.ini ampl.orig
expect "a report replaces the earlier one" 0 "" \
    "$amplora" seq translate --example -o "$work/report.txt"
[ "$(stat -c %a "$work/report.txt")" = 640 ] || bad "the report lost its permissions"
grep -q . "$work/report.txt" && ! cmp -s "$work/report.txt" "$work/report.orig" ||
    bad "the report was not replaced"

# A missing folder is an error and is never created.
expect "settings save into a missing folder" 1 \
    "amplora: cannot write $work/nodir/sub/a.ini: the folder $work/nodir/sub does not exist" \
    "$amplora" settings save --defaults "$work/nodir/sub/a.ini"
[ -e "$work/nodir" ] && bad "settings save made a folder"

# A symlink stays a link; its target is written.
mkdir "$work/links"
printf 'old\n' >"$work/links/target.txt"
ln -s target.txt "$work/links/link.txt"
expect "-o through a symlink" 0 "" "$amplora" seq translate --example -o "$work/links/link.txt"
[ -L "$work/links/link.txt" ] || bad "the symlink was replaced"
grep -q . "$work/links/target.txt" && [ "$(cat "$work/links/target.txt")" != old ] ||
    bad "the link's target was not written"
only "symlink folder" "$work/links" link.txt target.txt

# A device node stays a device node (making one needs root).
if mknod "$work/links/null" c 1 3 2>/dev/null; then
    expect "settings save to a device node" 0 "" \
        "$amplora" settings save --defaults -q "$work/links/null"
    [ -c "$work/links/null" ] || bad "the device node was replaced"
    expect "-o to a device node" 0 "" "$amplora" seq translate --example -o "$work/links/null"
    [ -c "$work/links/null" ] || bad "the device node was replaced by -o"
else
    say "skip device node (needs root)"
fi

# Out of memory is one line naming the step, never an abort. A sanitizer build reserves
# terabytes of address space at start-up, so an address-space limit cannot be tried there.
if [ -n "${AMPLORA_SANITIZED:-}" ]; then
    say "skip too little memory (sanitizer build)"
else
    yes acgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtac |
        head -c 40000000 >"$work/big.fa"
    expect "interpret with too little memory" 1 "amplora: not enough memory to " \
        sh -c "ulimit -v 100000; exec '$amplora' interpret -o /dev/null '$work/big.fa'"
    head -c 4000000 "$work/big.fa" >"$work/mid.fa"
    expect "design with too little memory for its threads" 1 "amplora: not enough memory to " \
        sh -c "ulimit -v 40000; exec timeout 60 '$amplora' design --threads 4 -q -o /dev/null '$work/mid.fa'"
    rm -f "$work/big.fa" "$work/mid.fa"
fi

# The desktop program answers --help and --version without a display.
gui="$(dirname "$amplora")/amplora-gui"
if [ -x "$gui" ]; then
    expect "amplora-gui --help without a display" 0 "" \
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --help
    head -n 1 "$logs/out" | grep -q '^Usage: amplora-gui' || bad "amplora-gui --help: no usage"
    expect "amplora-gui --version" 0 "" env -u DISPLAY -u WAYLAND_DISPLAY "$gui" --version
    grep -q '^amplora-gui [0-9.]* (.*)$' "$logs/out" || bad "amplora-gui --version: no version"
fi

exit $fail
