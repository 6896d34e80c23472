#!/usr/bin/env bash
# Alignment search and clustering against their peers.
# (a) 200 queries of 1 kb taken from the Klebsiella pneumoniae HS11286 genome
#     (kleborate-examples; fixed seed, 10 % substitutions, every second query reverse-
#     complemented) searched in the 5.7 Mb genome: `amplora align --word 11 --threads 2`
#     against `blastn -task blastn -num_threads 2` (target: at most blastn's time). The word-5
#     time is shown for the first 10 queries only: 5-letter words occur some 5,500 times each
#     in the genome, so every query finds thousands of chance alignments (about 7 MB of report
#     a query; the 200 would write some 1.5 GB).
# (b) 1,000 amplicons of vsearch-examples: `amplora cluster --no-alignment --threads 2` and
#     `amplora similarity` against `vsearch --allpairs_global --acceptall --threads 2`
#     (target: each at most vsearch's time).
# Prints each tool's wall time and peak memory (best of $BENCH_REPEAT runs) and the ratios.
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need blastn ncbi-blast+
need vsearch vsearch
genome_xz=/usr/share/doc/kleborate/examples/data/Klebs_HS11286.fna.xz
[ -f "$genome_xz" ] || need_package kleborate-examples
amplicons_gz=/usr/share/doc/vsearch-examples/BioMarKs50k.fsa.gz
[ -f "$amplicons_gz" ] || need_package vsearch-examples

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
xz -dc "$genome_xz" > "$dir/genome.fa"
python3 - "$dir/genome.fa" "$dir/queries.fa" <<'PY'
import random, sys
random.seed(11286)
text = open(sys.argv[1]).read().split('>')[1:]
chromosome = max((''.join(r.split('\n')[1:]).lower() for r in text), key=len)
complement = str.maketrans('acgt', 'tgca')
with open(sys.argv[2], 'w') as out:
    for q in range(200):
        start = random.randrange(len(chromosome) - 1000)
        piece = [c if random.random() >= 0.1 or c not in 'acgt'
                 else random.choice('acgt'.replace(c, '')) for c in chromosome[start:start + 1000]]
        piece = ''.join(piece)
        if q % 2:
            piece = piece.translate(complement)[::-1]
        out.write('>q%d_%d\n%s\n' % (q + 1, start + 1, piece))
PY
zcat "$amplicons_gz" | awk '/^>/ { n++ } n <= 1000' > "$dir/amplicons.fa"
echo "genome: $(grep -v '>' "$dir/genome.fa" | tr -d '\n' | wc -c) letters; 200 queries of 1 kb;" \
     "$(grep -c '>' "$dir/amplicons.fa") amplicons"

echo "== (a) alignment search"
measure "amplora align -w11" "$amplora" align -q --word 11 --threads 2 \
    --query "$dir/queries.fa" -o "$dir/align11.txt" "$dir/genome.fa"
align_secs=$secs
awk '/^>/ { n++ } n <= 10' "$dir/queries.fa" > "$dir/queries10.fa"
measure "amplora align -w5 (10 q)" "$amplora" align -q --word 5 --threads 2 \
    --query "$dir/queries10.fa" -o "$dir/align5.txt" "$dir/genome.fa"
measure "makeblastdb+blastn" sh -c "makeblastdb -in '$dir/genome.fa' -dbtype nucl \
    -out '$dir/db' >/dev/null && blastn -task blastn -num_threads 2 -query '$dir/queries.fa' \
    -db '$dir/db' -outfmt 6 -out '$dir/blast.tsv'"
blast_total=$secs
measure "blastn" blastn -task blastn -num_threads 2 -query "$dir/queries.fa" -db "$dir/db" \
    -outfmt 6 -out "$dir/blast.tsv"
blast_secs=$secs
echo "queries found: amplora $(grep -c 'Total Alignment Length' "$dir/align11.txt") blocks," \
     "blastn $(cut -f1 "$dir/blast.tsv" | sort -u | wc -l) queries"
ratio "align / blastn" "$align_secs" "$blast_secs"
ratio "align / db+blastn" "$align_secs" "$blast_total"

echo "== (b) clustering and pair similarity"
measure "amplora cluster" "$amplora" cluster -q --no-alignment --threads 2 \
    -o "$dir/cluster.txt" "$dir/amplicons.fa"
cluster_secs=$secs
measure "amplora similarity" "$amplora" similarity -q -o "$dir/similarity.txt" \
    "$dir/amplicons.fa"
similarity_secs=$secs
measure "vsearch allpairs" vsearch --allpairs_global "$dir/amplicons.fa" --acceptall \
    --threads 2 --quiet --blast6out "$dir/pairs.tsv"
vsearch_secs=$secs
ratio "cluster / vsearch" "$cluster_secs" "$vsearch_secs"
ratio "similarity / vsearch" "$similarity_secs" "$vsearch_secs"
