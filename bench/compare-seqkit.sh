#!/usr/bin/env bash
# Reading a large FASTA file: `amplora interpret` against `seqkit stats` on the same generated
# file of 100,000 records of 1,000 bases (about 106 MB). Prints each tool's wall time and peak
# memory (best of $BENCH_REPEAT runs) and the time ratio (target: at most 2).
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

measure amplora "$amplora" interpret --defaults -q "$file"
amplora_secs=$secs
measure seqkit seqkit stats -j 1 "$file"
seqkit_secs=$secs
ratio "amplora / seqkit" "$amplora_secs" "$seqkit_secs"
