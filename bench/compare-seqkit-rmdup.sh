#!/usr/bin/env bash
# Removing repeated sequences: `amplora names repeats --by-sequence --remove` against
# `seqkit rmdup -s` on a generated FASTA file of 100,000 records of 1,000 bases that repeat
# 20,000 distinct sequences (every third as its reverse complement). Prints each tool's wall
# time and peak memory (best of $BENCH_REPEAT runs) and the time ratio (target: at most 2).
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need seqkit seqkit

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file=$dir/duplicates.fa
"$build/bench/make_bench_input" duplicate-fasta "$file"
echo "input: $(du -m "$file" | cut -f1) MB, $(grep -c '>' "$file") records"

measure amplora "$amplora" names repeats --by-sequence --remove --remaining "$dir/left.txt" \
    -o "$dir/report.txt" --defaults -q "$file"
amplora_secs=$secs
measure seqkit seqkit rmdup -s -j 1 -o "$dir/left.fa" "$file"
seqkit_secs=$secs
echo "records left: amplora $(grep -c '>' "$dir/left.txt"), seqkit $(grep -c '>' "$dir/left.fa")"
ratio "amplora / seqkit" "$amplora_secs" "$seqkit_secs"
