#!/usr/bin/env bash
# The Debian package: made by CPack from the build, checked by lintian and the
# desktop validators, unpacked into a throwaway root, and played from there
# by a player who can't write the installed files.
set -euo pipefail
build=$1 version=$2 game_test=$3
work=$(mktemp -d)
# cpack writes the build's install manifest, which make uninstall reads: keep
# the one of the last real install.
manifest=$build/install_manifest.txt
[[ -f $manifest ]] && cp "$manifest" "$work/manifest.saved"
cleanup() {
  if [[ -f $work/manifest.saved ]]; then mv "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/tamblor_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"): $(ls "$work/out")"

echo "== lintian"
as_root=()
[[ $(id -u) -eq 0 ]] && as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning --info --show-overrides "$deb" || fail "lintian"

echo "== contents"
dpkg-deb -c "$deb" | awk '{print $6, $7, $8}'
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt widgets library"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/lib/tamblor/tamblor usr/lib/tamblor/scores.dat usr/lib/tamblor/readme.htm \
  usr/share/applications/tamblor.desktop usr/share/metainfo/org.example.tamblor.metainfo.xml \
  usr/share/man/man6/tamblor.6.gz usr/share/doc/tamblor/copyright usr/share/doc/tamblor/changelog.gz \
  usr/share/icons/hicolor/scalable/apps/tamblor.svg; do
  [[ -f $root/$file ]] || fail "$file is missing"
done
[[ $(readlink "$root/usr/games/tamblor") == ../lib/tamblor/tamblor ]] || fail "usr/games/tamblor does not lead to the program"
[[ $(file -b "$root/usr/lib/tamblor/tamblor") == *stripped* && $(file -b "$root/usr/lib/tamblor/tamblor") != *"not stripped"* ]] \
  || fail "the program is not stripped"

echo "== validators"
desktop-file-validate "$root/usr/share/applications/tamblor.desktop"
grep -qx 'Exec=/usr/games/tamblor' "$root/usr/share/applications/tamblor.desktop" || fail "the menu entry runs another command"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.tamblor.metainfo.xml"
# The metadata and the menu entry it names, together.
appstreamcli validate-tree --no-net --pedantic "$root"
# Each size folder of the icon theme holds a picture of that size.
for png in "$root"/usr/share/icons/hicolor/*/apps/tamblor.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  [[ $(file -b "$png") == *"${size/x/ x }"* ]] || fail "$png is not $size"
done
[[ -f $root/usr/share/icons/hicolor/48x48/apps/tamblor.png ]] || fail "no 48x48 icon"

echo "== a game from the package"
# A table that any finished game enters; the package's own is kept for lintian above.
for entry in $(seq 10); do printf 'Entry %s\r\n0\r\n' "$entry"; done >"$root/usr/lib/tamblor/scores.dat"
# The installed files belong to someone else, as after dpkg -i: root runs the
# game as nobody, anyone else loses the right to write them.
home=$work/player
mkdir -p "$home/cache" "$home/config" "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
chmod 755 "$work"
cp "$XAUTHORITY" "$work/xauthority"
chmod 644 "$work/xauthority"
faketime_library=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -n 1)
launcher=$work/launch
if [[ $(id -u) -eq 0 ]]; then
  chown -R 65534:65534 "$home"
  printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups env LD_PRELOAD=%s "$@"\n' \
    "$faketime_library" >"$launcher"
else
  chmod -R a-w "$root/usr/lib/tamblor"
  printf '#!/bin/sh\nexec env LD_PRELOAD=%s "$@"\n' "$faketime_library" >"$launcher"
fi
chmod 755 "$launcher"
XAUTHORITY=$work/xauthority TAMBLOR_PACKAGE_ROOT=$root TAMBLOR_LAUNCHER=$launcher TAMBLOR_PLAYER_HOME=$home \
  "$game_test"
