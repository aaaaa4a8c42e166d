#!/usr/bin/env bash
# The Debian package as a user meets it (as root: scripts/test.sh runs it after scripts/package.sh):
# its name and its worked-out dependencies, lintian finds no error, `apt-get install ./dokun_*.deb`
# installs it, the installed program runs headless from another folder and finds /usr/share/dokun,
# man finds its page, the AppStream metadata and the desktop entry validate, and `apt-get purge`
# leaves no file or folder of it behind.
set -euo pipefail
deb=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "installing the package needs root"; exit 1; }
if [ "$(dpkg-query -W -f='${db:Status-Status}' dokun 2> /dev/null || true)" = installed ]; then
  echo "dokun is installed already; remove it first"
  exit 1
fi
tmp=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then DEBIAN_FRONTEND=noninteractive apt-get purge -y -q dokun > /dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "dokun_${version}_${arch}.deb" ] || { echo "not named dokun_VERSION_ARCH.deb: $deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libopenal1 libsndfile1 libc6; do
  grep -q "$lib" <<< "$depends" || { echo "the dependencies lack $lib: $depends"; exit 1; }
done
echo "size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"

lintian --fail-on error --display-info "$deb" 2>&1 | grep -v "running with root privileges" || true
lintian --fail-on error "$deb" > /dev/null 2>&1 || { echo "lintian finds errors"; exit 1; }

installed=1
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$(basename "$deb")")
dpkg-query -L dokun > "$tmp/files"
for f in /usr/games/dokun /usr/share/dokun/sounds.txt /usr/share/dokun/sprites.txt \
         /usr/share/applications/dokun.desktop /usr/share/icons/hicolor/256x256/apps/dokun.png /usr/share/man/man6/dokun.6.gz \
         /usr/share/metainfo/org.example.dokun.metainfo.xml /usr/share/doc/dokun/copyright \
         /usr/share/doc/dokun/changelog.gz; do
  grep -qx "$f" "$tmp/files" || { echo "not in the package: $f"; exit 1; }
done

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
/usr/games/dokun --headless --frames 30 --data-dir "$tmp/data" --screenshot "$tmp/shot.png" --verbose 2> "$tmp/err" ||
  { cat "$tmp/err"; exit 1; }
grep -qxF "dokun: assets: '/usr/share/dokun'" "$tmp/err" || { echo "not the installed assets:"; cat "$tmp/err"; exit 1; }
[ -s "$tmp/shot.png" ] || { echo "no screenshot"; exit 1; }
# A user's PATH reaches /usr/games.
[ "$(PATH=/usr/bin:/bin:/usr/games dokun --version)" = "dokun $version" ] || { echo "dokun --version differs"; exit 1; }
if command -v man > /dev/null; then
  [ "$(man -w dokun)" = /usr/share/man/man6/dokun.6.gz ] || { echo "man does not find dokun(6)"; exit 1; }
fi
appstreamcli validate --no-net /usr/share/metainfo/org.example.dokun.metainfo.xml
desktop-file-validate /usr/share/applications/dokun.desktop

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q dokun
installed=0
if [ "$(dpkg-query -W -f='${db:Status-Status}' dokun 2> /dev/null || true)" = installed ]; then
  echo "still installed"
  exit 1
fi
left=0
while read -r f; do
  if [ -d "$f" ]; then
    # A folder may stay only while another package owns it.
    dpkg-query -S "$f" > /dev/null 2>&1 || { echo "left behind: $f/"; left=1; }
  elif [ -e "$f" ] || [ -L "$f" ]; then
    echo "left behind: $f"
    left=1
  fi
done < "$tmp/files"
[ "$left" -eq 0 ] || exit 1
echo "installed, ran from another folder, removed without a trace"
