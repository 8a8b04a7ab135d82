#!/usr/bin/env bash
# Fails when a source includes a header its layer does not see. The graph comes from the build
# (layer-graph.txt: "folder: the folders it may include"), so it is written once, in CMake.
# Quoted includes are read as written: a path through ".." or a bare name that is not beside
# the including file is refused too, so no include can reach round the layer roots.
set -u
graph=$1
src=$2
status=0
while IFS= read -r line; do
  folder=${line%%:*}
  allowed=" ${line#*: } "
  [ -d "$src/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    number=${rest%%:*}
    path=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"${rest#*:}")
    case $path in
      */../*|../*|*/..|./*|*/./*)
        echo "$file:$number: relative include \"$path\": include from src/, as \"folder/File.h\""
        status=1; continue ;;
    esac
    if [[ $path != */* ]]; then
      if [ ! -f "$(dirname "$file")/$path" ]; then
        echo "$file:$number: \"$path\" is not beside this file: include from src/, as \"folder/File.h\""
        status=1
      fi
      continue
    fi
    top=${path%%/*}
    if [[ $allowed != *" $top "* ]]; then
      echo "$file:$number: \"$path\": $folder does not link $top (it sees:${allowed% })"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/$folder" --include='*.h' --include='*.cpp' || true)
done < "$graph"
[ $status -eq 0 ] && echo "layers ok"
exit $status
