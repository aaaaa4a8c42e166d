#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Runs as root (CI) or through sudo (a developer's machine).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev
  libopenal-dev libsndfile1-dev
  libfluidsynth-dev fluid-soundfont-gm musescore-general-soundfont-small
  espeak-ng libespeak-ng-dev
  libcairo2-dev fonts-dejavu-core
  libsimpleini-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb libxtst-dev
  desktop-file-utils
  dpkg-dev file lintian appstream groff-base man-db
  clang-14 libfuzzer-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
