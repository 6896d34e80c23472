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

# measure NAME COMMAND...: runs the command $BENCH_REPEAT times (default 3, standard output
# discarded, standard input from the caller), prints the line of the fastest run (seconds
# and peak memory) and leaves its seconds in $secs.
measure() {
    local name=$1; shift
    local best="" line
    for _ in $(seq "${BENCH_REPEAT:-3}"); do
        line=$("$build/bench/run_measured" "$name" "$@" < "${measure_input:-/dev/null}")
        if [ -z "$best" ] || awk -v a="$line" -v b="$best" 'BEGIN { split(a, x); split(b, y); exit !(x[2] < y[2]) }'; then
            best=$line
        fi
    done
    echo "$best"
    secs=$(echo "$best" | awk '{ print $2 }')
}

# ratio TEXT A B: prints "TEXT A/B" with two decimals.
ratio() {
    awk -v t="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-22s %8.2f\n", t, (b > 0 ? a / b : 0) }'
}
