#!/usr/bin/env bash
# In silico PCR against ipcress (exonerate): 40 primer pairs that primer3_core designs on 40
# spaced 2 kb stretches of the first record of Klebs_HS11286 (kleborate examples, 5.68 Mb;
# products 300-1500 bp) are searched on that record by both tools, with hyperfine: exact
# matches (`ipcress -m 0` against `--mismatches 0 --similarity 100`) and up to two mismatches
# (`-m 2` against `--mismatches 2 --similarity 90`). Target: amplora at least as fast at
# both, end to end, and the exact-match products the same as ipcress's. Also times
# `amplora reverse-pcr` on the record and `amplora beacon` on the lambda phage genome
# (bowtie2 examples).
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
genome_xz=/usr/share/doc/kleborate/examples/data/Klebs_HS11286.fna.xz
lambda_gz=/usr/share/doc/bowtie2/examples/reference/lambda_virus.fa.gz
[ -f "$genome_xz" ] || need_package kleborate-examples
[ -f "$lambda_gz" ] || need_package bowtie2-examples
need primer3_core primer3
need ipcress exonerate
need hyperfine hyperfine

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
xz -dc "$genome_xz" | awk '/^>/ { n++ } n == 1' > "$dir/genome.fa"
gzip -dc "$lambda_gz" > "$dir/lambda.fa"
bases=$(grep -v '>' "$dir/genome.fa" | tr -d '\n' | wc -c)
echo "genome: $(head -1 "$dir/genome.fa" | cut -c1-60), $bases bases"

# 40 stretches of 2 kb, evenly spaced; primer3_core designs one pair on each.
grep -v '>' "$dir/genome.fa" | tr -d '\n' > "$dir/genome.txt"
: > "$dir/primer3.in"
for i in $(seq 0 39); do
  start=$(( i * (bases / 40) ))
  {
    echo "SEQUENCE_ID=p$i"
    echo "SEQUENCE_TEMPLATE=$(cut -c$((start + 1))-$((start + 2000)) "$dir/genome.txt")"
    echo "PRIMER_PRODUCT_SIZE_RANGE=300-1500"
    echo "PRIMER_NUM_RETURN=1"
    echo "="
  } >> "$dir/primer3.in"
done
primer3_core < "$dir/primer3.in" > "$dir/primer3.out"
awk -F= '/^SEQUENCE_ID=/ { id = $2 } /^PRIMER_LEFT_0_SEQUENCE=/ { l = $2 }
         /^PRIMER_RIGHT_0_SEQUENCE=/ { print id, l, $2 }' "$dir/primer3.out" > "$dir/pairs.txt"
awk '{ print $1, $2, $3, 50, 3000 }' "$dir/pairs.txt" > "$dir/ipcress.txt"
awk '{ printf ">%sf\n%s\n>%sr\n%s\n", $1, $2, $1, $3 }' "$dir/pairs.txt" > "$dir/primers.fa"
echo "primer pairs: $(wc -l < "$dir/pairs.txt")"

insilico="$amplora insilico --defaults -q --fr-only --primers $dir/primers.fa"
hyperfine -N --warmup 1 --runs "${BENCH_REPEAT:-5}" \
  "ipcress -m 0 $dir/ipcress.txt $dir/genome.fa" \
  "$insilico --mismatches 0 --similarity 100 $dir/genome.fa" \
  "ipcress -m 2 $dir/ipcress.txt $dir/genome.fa" \
  "$insilico --mismatches 2 --similarity 90 $dir/genome.fa"

# Exact-match products of both tools: pair id and size, sorted.
ipcress -m 0 "$dir/ipcress.txt" "$dir/genome.fa" |
  awk '/^ipcress:/ { print $3, $4 }' | sort -u > "$dir/ipcress.products"
$insilico --mismatches 0 --similarity 100 "$dir/genome.fa" |
  awk '/^p[0-9]+[fr]_/ { if (!first) first = $0 } /^PCR product size: / {
         split(first, a, "_"); id = substr(a[1], 1, length(a[1]) - 1)
         size = $4; sub(/bp.*/, "", size); print id, size; first = "" }' |
  sort -u > "$dir/amplora.products"
echo "exact-match products: ipcress $(wc -l < "$dir/ipcress.products"), amplora $(wc -l < "$dir/amplora.products")"
if diff "$dir/ipcress.products" "$dir/amplora.products" > "$dir/products.diff"; then
  echo "the products agree"
else
  echo "the products differ:"; cat "$dir/products.diff"
fi

measure reverse-pcr "$amplora" reverse-pcr --defaults -q "$dir/genome.fa"
measure beacon-lambda "$amplora" beacon --defaults -q "$dir/lambda.fa"
