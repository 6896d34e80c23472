#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says, naming each file.
# Usage: check_format.sh SOURCE_DIR
top=${1:?source dir}
cd "$top" || exit 1
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
bad=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(find src tests fuzz bench -name '*.cpp' -o -name '*.hpp' -o -name '*.h' | tr '\n' '\0')
if [ ${#bad[@]} -gt 0 ]; then
  echo "not clang-formatted (run clang-format -i on them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
