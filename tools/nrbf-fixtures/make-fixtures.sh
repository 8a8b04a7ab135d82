#!/usr/bin/env bash
# Rebuilds tests/fixtures/progress/ with the reference BinaryFormatter (needs mono-mcs and
# mono-runtime). Run from anywhere; the build goes to a temporary folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../tests/fixtures/progress"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
mkdir -p "$out"
# The assembly's name is the library name in the stream: Unity's default for game scripts.
mcs -nologo -out:"$build/Assembly-CSharp.exe" "$here/Gen.cs"
mcs -nologo -define:OTHER_LIBRARY -out:"$build/Quorb.Game.exe" "$here/Gen.cs"
mono "$build/Assembly-CSharp.exe" gen "$out"
mono "$build/Quorb.Game.exe" gen "$out"
echo "fixtures written to $out"
