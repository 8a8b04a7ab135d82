#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Quiet and quick when everything is already there; one apt-get update at most.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libgl1
  libbullet-dev libopenal-dev libstb-dev nlohmann-json3-dev libsimdjson-dev libsodium-dev
  libcurl4-openssl-dev libfreetype-dev libvorbis-dev fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev
)
# clang only builds the libFuzzer targets (make fuzz).
[ "${1:-}" = "--fuzz" ] && packages+=(clang)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "setup: these packages are missing and I am not root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
