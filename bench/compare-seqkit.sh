#!/usr/bin/env bash
# Against seqkit, each on the same generated FASTA file of 100,000 records of 1,000 bases
# (about 106 MB); prints each tool's wall time and peak memory (best of $BENCH_REPEAT runs) and
# the time ratio (target: at most 2 for both):
# - reading it: `amplora interpret` against `seqkit stats`;
# - removing repeated sequences from a file that repeats 20,000 distinct sequences (every third
#   as its reverse complement): `amplora names repeats --by-sequence --remove` against
#   `seqkit rmdup -s`.
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need seqkit seqkit

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file=$dir/large.fa
"$build/bench/make_bench_input" large-fasta "$file"
echo "input: $(du -m "$file" | cut -f1) MB, $(grep -c '>' "$file") records"

measure amplora "$amplora" interpret -q "$file"
amplora_secs=$secs
measure seqkit seqkit stats -j 1 "$file"
seqkit_secs=$secs
ratio "amplora / seqkit" "$amplora_secs" "$seqkit_secs"

duplicates=$dir/duplicates.fa
"$build/bench/make_bench_input" duplicate-fasta "$duplicates"
echo "input: $(du -m "$duplicates" | cut -f1) MB, $(grep -c '>' "$duplicates") records"
measure amplora "$amplora" names repeats --by-sequence --remove --remaining "$dir/left.txt" \
    -o "$dir/report.txt" -q "$duplicates"
amplora_secs=$secs
measure seqkit seqkit rmdup -s -j 1 -o "$dir/left.fa" "$duplicates"
seqkit_secs=$secs
echo "records left: amplora $(grep -c '>' "$dir/left.txt"), seqkit $(grep -c '>' "$dir/left.fa")"
ratio "amplora / seqkit" "$amplora_secs" "$seqkit_secs"
