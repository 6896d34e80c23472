#!/usr/bin/env bash
# Primer design: `amplora design` on one and on two threads against primer3_core on the same
# 200 generated templates of 1 to 5 kb, with comparable primer length, Tm and CG limits (the
# Amplora defaults). Prints wall times and peak memory (best of $BENCH_REPEAT runs) and the
# ratios (targets: amplora on one thread no slower than primer3_core, about twice as fast on
# two threads).
set -euo pipefail
build=${1:?bench build folder}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
amplora=$build/amplora
[ -x "$amplora" ] || { echo "no $amplora: build it first" >&2; exit 1; }
need primer3_core primer3
thermo=/etc/primer3_config/
[ -d "$thermo" ] || { echo "no primer3 parameter folder $thermo" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/make_bench_input" design "$dir/design.fa" "$dir/design.boulder" "$thermo"
echo "input: $(grep -c '>' "$dir/design.fa") templates, $(grep -v '>' "$dir/design.fa" | tr -d '\n' | wc -c) bases"

measure amplora-threads-1 "$amplora" design --defaults -q --threads 1 "$dir/design.fa"
one=$secs
measure amplora-threads-2 "$amplora" design --defaults -q --threads 2 "$dir/design.fa"
two=$secs
measure_input=$dir/design.boulder measure primer3_core primer3_core
primer3=$secs
ratio "primer3 / amplora-1" "$primer3" "$one"
ratio "primer3 / amplora-2" "$primer3" "$two"
ratio "amplora-1 / amplora-2" "$one" "$two"
