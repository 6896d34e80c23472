#!/usr/bin/env bash
# Fails when any file outside src/gui includes a Qt header.
src=${1:?source dir}
hits=$(grep -rnE '#\s*include\s*[<"]Q[A-Za-z]+(/|>|")' "$src" --include='*.cpp' --include='*.hpp' \
       | grep -v "^$src/gui/")
if [ -n "$hits" ]; then
  echo "Qt headers outside src/gui:"; echo "$hits"; exit 1
fi
echo "no Qt outside src/gui"
