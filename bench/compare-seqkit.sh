#!/usr/bin/env bash
# Reading a large FASTA file: `amplora interpret` against `seqkit stats` on the same generated
# file of 100,000 records of 1,000 bases (about 100 MB). Prints each tool's wall time and peak
# memory and the time ratio.
set -euo pipefail
build=${1:?bench build folder}
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
if ! command -v seqkit >/dev/null; then
    if [ "$(id -u)" = 0 ]; then apt-get install -y seqkit; else sudo apt-get install -y seqkit; fi
fi

file=${TMPDIR:-/tmp}/amplora-compare-seqkit.fa
if [ ! -s "$file" ]; then
    # Lines drawn from a pool of pseudo-random 60-base lines, so generating stays quick.
    awk 'BEGIN {
        srand(12345); split("a c g t", b, " ");
        for (i = 0; i < 4096; i++) { s = ""; for (j = 0; j < 60; j++) s = s b[int(rand() * 4) + 1]; pool[i] = s }
        for (r = 1; r <= 100000; r++) {
            print ">seq" r " generated record";
            for (l = 0; l < 16; l++) print pool[int(rand() * 4096)];
            print substr(pool[int(rand() * 4096)], 1, 40);
        }
    }' > "$file"
fi
echo "input: $file ($(du -m "$file" | cut -f1) MB)"

# measure NAME COMMAND...: prints "NAME seconds peak-MB" and leaves the seconds in $secs.
measure() {
    local name=$1; shift
    local log; log=$(mktemp)
    /usr/bin/time -v "$@" > /dev/null 2> "$log"
    local wall rss
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$log")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")
    rm -f "$log"
    secs=$(echo "$wall" | awk -F: '{ t = 0; for (i = 1; i <= NF; i++) t = t * 60 + $i; print t }')
    printf '%-10s %8.2f s %8d MB peak\n' "$name" "$secs" $((rss / 1024))
}

measure amplora "$amplora" interpret -q "$file"
amplora_secs=$secs
measure seqkit seqkit stats -j 1 "$file"
seqkit_secs=$secs
awk -v a="$amplora_secs" -v s="$seqkit_secs" 'BEGIN { printf "ratio      %8.2f (amplora / seqkit; target <= 2)\n", (s > 0 ? a / s : 0) }'
