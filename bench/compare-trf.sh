#!/usr/bin/env bash
# Repeats of a bacterial chromosome: `amplora repeats` (this window's defaults: direct and
# antisense reverse blocks, simple classes 2-4 with the advanced windows) against Tandem Repeats
# Finder on the HS11286 chromosome (record CP003200 of kleborate-examples, 5.33 Mb). trf runs
# with match 2, mismatch 7, indel 7, match probability 80, indel probability 10, minimal score
# 50 and maximal period 500, no HTML, data to stdout; it exits 253 when it succeeds. Prints
# each tool's wall time and peak memory (best of $BENCH_REPEAT runs) and the time ratio
# (target: at most 1).
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need trf trf
genomes=/usr/share/doc/kleborate/examples/data/Klebs_HS11286.fna.xz
need xz xz-utils
if [ ! -f "$genomes" ]; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get install -y -qq kleborate-examples >/dev/null
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file=$dir/CP003200.fa
xz -dc "$genomes" | awk '/^>/ { keep = /^>CP003200/ } keep' > "$file"
echo "input: CP003200, $(grep -v '>' "$file" | tr -d '\n' | wc -c) bases"

# trf writes its files into the current folder and exits 253 on success.
cat > "$dir/trf.sh" <<'SCRIPT'
#!/bin/sh
cd "$(dirname "$1")" && trf "$1" 2 7 7 80 10 50 500 -h -ngs
[ $? -eq 253 ]
SCRIPT
chmod +x "$dir/trf.sh"

measure amplora-1-thread "$amplora" repeats -q --threads 1 "$file"
amplora1_secs=$secs
measure amplora-2-threads "$amplora" repeats -q --threads 2 "$file"
amplora2_secs=$secs
measure trf "$dir/trf.sh" "$file"
trf_secs=$secs
ratio "amplora 1 / trf" "$amplora1_secs" "$trf_secs"
ratio "amplora 2 / trf" "$amplora2_secs" "$trf_secs"
