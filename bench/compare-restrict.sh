#!/usr/bin/env bash
# Restriction maps: `amplora restrict --all` on the Klebsiella pneumoniae HS11286 genome of
# kleborate-examples (7 records, 5.68 Mb), wall time and peak memory (best of $BENCH_REPEAT
# runs; targets: under 2 s and under 200 MB). With BENCH_PEER=1, EMBOSS `restrict -enzymes
# all -sitelen 4` on the same file with the table's enzymes (timing only: Debian's emboss ships no
# enzyme data, so the script writes the rows in its enzyme-file format, each cutting inside
# its site); that run takes minutes and gigabytes. Then the positions of a few enzymes on
# lambda phage (bowtie2-examples), palindromic or not, plain or degenerate, are checked against
# `seqkit locate` on both strands.
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need xz xz-utils
genome_xz=/usr/share/doc/kleborate/examples/data/Klebs_HS11286.fna.xz
lambda_gz=/usr/share/doc/bowtie2/examples/reference/lambda_virus.fa.gz
# need_file FILE PACKAGE: installs the Debian package that ships FILE when it is missing.
need_file() {
    [ -f "$1" ] || need "$1" "$2"
}
need_file "$genome_xz" kleborate-examples
need_file "$lambda_gz" bowtie2-examples

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
genome=$dir/Klebs_HS11286.fna
xz -dc "$genome_xz" > "$genome"
echo "input: $(grep -c '>' "$genome") records, $(grep -v '>' "$genome" | tr -d '\n' | wc -c) bases"

measure amplora "$amplora" restrict --all -q "$genome"
echo "map: $("$amplora" restrict --all -q "$genome" | wc -c) bytes"

if [ "${BENCH_PEER:-0}" = 1 ]; then
    need restrict emboss
    # EMBOSS enzyme file: name, site, length, cuts (2), blunt (1/0), two cut positions.
    "$amplora" restrict --list-enzymes |
        awk -F'\t' '{ n = length($2); blunt = ($3 == 3); c2 = blunt ? 1 : (n > 2 ? n - 1 : 1);
                      printf "%s\t%s\t%d\t2\t%d\t1\t%d\t0\t0\n", $1, toupper($2), n, blunt, c2 }' \
        > "$dir/enzymes.enz"
    measure emboss restrict -sequence "$genome" -enzymes all -sitelen 4 -datafile "$dir/enzymes.enz" \
        -nocommercial -nolimit -outfile /dev/null -auto
fi

# Positions of a few enzymes on lambda phage, against seqkit locate on both strands (a
# palindrome is listed once per strand there, so positions are taken once).
need seqkit seqkit
lambda=$dir/lambda.fa
gzip -dc "$lambda_gz" > "$lambda"
map=$("$amplora" restrict --all --no-info -q "$lambda")
status=0
for enzyme in EcoRI:GAATTC HindIII:AAGCTT NotI:GCGGCCGC BsaI:GGTCTC StyI:CCWWGG AciI:CCGC \
    BglI:GCCNNNNNGGC BaeI:ACNNNNGTAYC; do
    name=${enzyme%%:*} site=${enzyme#*:}
    ours=$(echo "$map" | awk -v n="$name" '$1 == n { for (i = 4; i <= NF; i++) print $i }' | sort -n | tr '\n' ' ')
    theirs=$(seqkit locate -i -d -p "$site" "$lambda" | awk -F'\t' 'NR > 1 { print $5 }' | sort -nu | tr '\n' ' ')
    if [ "$ours" = "$theirs" ]; then
        echo "lambda $name: $(echo $ours | wc -w) sites, the same as seqkit locate"
    else
        echo "lambda $name: amplora [$ours] seqkit [$theirs] DIFFER"; status=1
    fi
done
exit $status
