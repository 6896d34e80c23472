#!/usr/bin/env bash
# Fails when a file of src/ includes against the module order of docs/ARCHITECTURE.md:
#  - a module includes only its own headers and those of modules on lower layers, plus the
#    pairs of PEERS (same layer); nothing includes a higher layer;
#  - only src/gui includes Qt;
#  - every folder of src/ has its place in LAYERS.
# Usage: check_layers.sh SRC_DIR
src=${1:?source dir}

# Bottom up; modules on one line are one layer.
LAYERS=(
  "base"
  "report seq"
  "oligo"
  "settings"
  "design tools restriction align repeats"
  "app"
  "cli gui"
  "cli_main"
)
# Same-layer includes that are allowed: "includer>included".
PEERS=" tools>align repeats>align "

declare -A layer
for i in "${!LAYERS[@]}"; do
  for module in ${LAYERS[$i]}; do layer[$module]=$i; done
done

failures=()
for dir in "$src"/*/; do
  module=$(basename "$dir")
  [ -n "${layer[$module]+set}" ] || failures+=("src/$module: a module without a layer in check_layers.sh")
done

while IFS=: read -r file line text; do
  rel=${file#"$src"/}
  from=${rel%%/*}
  [ -n "${layer[$from]+set}" ] || continue  # reported above
  if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<Q[A-Za-z]+(/|\>) ]]; then
    [ "$from" = gui ] || failures+=("src/$rel:$line: Qt outside src/gui: $text")
    continue
  fi
  [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([A-Za-z_]+)/ ]] || continue
  to=${BASH_REMATCH[1]}
  [ -n "${layer[$to]+set}" ] || continue  # not a module of src/
  [ "$to" = "$from" ] && continue
  if (( layer[$to] < layer[$from] )); then continue; fi
  [[ $PEERS == *" $from>$to "* ]] && continue
  failures+=("src/$rel:$line: $from may not include $to: $text")
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$src" --include='*.cpp' --include='*.hpp')

if (( ${#failures[@]} )); then
  echo "includes against the module order (docs/ARCHITECTURE.md):"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
echo "every include follows the module order; no Qt outside src/gui"
