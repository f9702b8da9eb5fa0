#!/usr/bin/env bash
# Installs the build into a temporary per-user prefix and starts the game the
# way the desktop menu does: from the launcher's command, in another folder.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
home=$(mktemp -d)
manifest=$build/install_manifest.txt
[[ -f $manifest ]] && cp "$manifest" "$home/manifest.saved"
cleanup() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null || true
  if [[ -f $home/manifest.saved ]]; then mv "$home/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$prefix" "$home"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

folder=$prefix/lib/tamblor
for file in tamblor scores.dat readme.htm; do
  [[ -f $folder/$file ]] || fail "$folder/$file is missing"
done
[[ -x $prefix/bin/tamblor ]] || fail "no command $prefix/bin/tamblor"
[[ $(readlink -f "$prefix/bin/tamblor") == "$(readlink -f "$folder/tamblor")" ]] \
  || fail "the command does not lead to the program's folder"
for file in icons/hicolor/scalable/apps/tamblor.svg icons/hicolor/48x48/apps/tamblor.png \
  metainfo/org.example.tamblor.metainfo.xml man/man6/tamblor.6.gz; do
  [[ -f $prefix/share/$file ]] || fail "share/$file is missing"
done
launcher=$prefix/share/applications/tamblor.desktop
[[ -f $launcher ]] || fail "no launcher"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$launcher"; fi
command=$(sed -n 's/^Exec=//p' "$launcher")
[[ $command == "$prefix/bin/tamblor" ]] || fail "launcher runs '$command'"
[[ -w $folder/scores.dat ]] || fail "the table of scores is not writable"

# Started from the launcher in an unrelated folder, the game finds its files
# (a missing table would stop it with a box instead of its window).
mkdir -p -m 700 "$home/config" "$home/runtime"
cd "$home"
XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb "$command" &
pid=$!
timeout 20 xdotool search --sync --pid "$pid" --name '^Tamblor$' >/dev/null || fail "no game window appeared"
kill -0 "$pid" || fail "the game stopped"

