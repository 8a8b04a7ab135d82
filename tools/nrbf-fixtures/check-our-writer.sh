#!/usr/bin/env bash
# Checks both ways against the reference BinaryFormatter (needs mono-mcs and mono-runtime):
# every fixture's JSON is written by our quorb-save, read back by the reference formatter, and
# must come out as the same JSON; and our reader must give the fixture's JSON for every fixture.
# Usage: check-our-writer.sh path/to/quorb-save
set -euo pipefail
tool="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
fixtures="$here/../../tests/fixtures/progress"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
mcs -nologo -out:"$build/Assembly-CSharp.exe" "$here/Gen.cs"
fail=0
for json in "$fixtures"/*.json; do
  name="$(basename "$json" .json)"
  if ! "$tool" read "$fixtures/$name.quorb" | cmp -s - "$json"; then
    echo "FAIL read   $name"; fail=1
  fi
  "$tool" write "$json" "$build/$name.quorb"
  if mono "$build/Assembly-CSharp.exe" json "$build/$name.quorb" | cmp -s - "$json"; then
    echo "ok          $name"
  else
    echo "FAIL mono   $name"; fail=1
  fi
done
exit $fail
