#!/usr/bin/env bash
# Design on one long template: `amplora design` on one thread on the first 0.5, 1 and 2 Mb
# of the Klebsiella pneumoniae HS11286 chromosome (Debian package kleborate-examples) and on
# the whole 5.3 Mb chromosome, each as one sequence. Prints the wall time and peak memory of
# each (best of $BENCH_REPEAT runs) and the growth from 0.5 Mb to 5.3 Mb (targets: 5.3 Mb
# under 10 s; 10 times the template in at most 12 times the time).
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
genome=/usr/share/doc/kleborate/examples/data/Klebs_HS11286.fna.xz
[ -f "$genome" ] || need_package kleborate-examples

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The chromosome's bases on one line, then each template as a FASTA record of 60-base lines.
xz -dc "$genome" | awk '/^>/ { n++; next } n == 1' | tr -d '\n' > "$dir/chromosome"
template() {
    { echo ">HS11286"; head -c "$1" "$dir/chromosome" | fold -w 60; echo; } > "$2"
}
full=$(wc -c < "$dir/chromosome")
declare -A seconds
for size in 500000 1000000 2000000 "$full"; do
    template "$size" "$dir/t$size.fa"
    # One word for the name: `measure` reads the seconds from the second field.
    measure "design-$(awk -v s="$size" 'BEGIN { printf "%.1fMb", s / 1e6 }')" \
        "$amplora" design --defaults -q --threads 1 -o /dev/null "$dir/t$size.fa"
    seconds[$size]=$secs
done
ratio "template 5.3 / 0.5 Mb" "$full" 500000
ratio "time 5.3 / 0.5 Mb" "${seconds[$full]}" "${seconds[500000]}"
