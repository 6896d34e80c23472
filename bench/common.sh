# Shell helpers of the compare-*.sh scripts (sourced, not run).

# need_package PACKAGE: installs the Debian package.
need_package() {
    echo "installing $1" >&2
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get install -y -qq "$1" >/dev/null || { $sudo apt-get update -qq && $sudo apt-get install -y -qq "$1" >/dev/null; }
}

# need COMMAND PACKAGE: installs the Debian package when COMMAND is missing.
need() {
    command -v "$1" >/dev/null || need_package "$2"
}

# seconds_of LINE: the wall seconds of a run_measured line, the number before the first "s"
# (the name before it may hold blanks).
seconds_of() {
    echo "$1" | awk '{ for (i = 1; i < NF; i++) if ($(i + 1) == "s") { print $i; exit } }'
}

# measure NAME COMMAND...: runs the command $BENCH_REPEAT times (default 3, standard output
# discarded, standard input from the caller), prints the line of the fastest run (seconds
# and peak memory) and leaves its seconds in $secs.
measure() {
    local name=$1; shift
    local best="" line
    for _ in $(seq "${BENCH_REPEAT:-3}"); do
        line=$("$build/bench/run_measured" "$name" "$@" < "${measure_input:-/dev/null}")
        if [ -z "$best" ] || awk -v a="$(seconds_of "$line")" -v b="$(seconds_of "$best")" \
                'BEGIN { exit !(a + 0 < b + 0) }'; then
            best=$line
        fi
    done
    echo "$best"
    secs=$(seconds_of "$best")
}

# ratio TEXT A B: prints "TEXT A/B" with two decimals.
ratio() {
    awk -v t="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-22s %8.2f\n", t, (b > 0 ? a / b : 0) }'
}
