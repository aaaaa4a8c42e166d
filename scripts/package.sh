#!/usr/bin/env bash
# Builds the Debian package dokun_VERSION_ARCH.deb into the top folder: a Release build in
# build-deb/ with Debian's hardening flags (dpkg-buildflags), installed under /usr with the program
# in /usr/games, then `cpack -G DEB`. The screenshot the AppStream metadata names is left beside the
# package, for publishing at the address the metadata gives. Arguments go to cmake's configure step
# (for example -DDOKUN_WERROR=ON); CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-deb
# All of Debian's hardening flags, bindnow among them.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
# Given on every configure, so that a build folder made before takes them too. CMake reads no
# CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DDOKUN_TESTS=OFF -DDOKUN_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@"
cmake --build "$build"
rm -f "$build"/dokun_*.deb
(cd "$build" && cpack -G DEB)
rm -f dokun_*.deb
mv "$build"/dokun_*.deb .
cp "$build/screenshots/room0.png" dokun-room0.png
ls -l dokun_*.deb
