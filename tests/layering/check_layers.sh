#!/usr/bin/env bash
# The layering of the code, checked on its includes: the board rules know only
# the standard library, the game session only the board and the platform
# interface, the shared main window no front end's toolkit, and nothing above
# the platform layer names its X11 side.
set -u
root=${1:?usage: check_layers.sh SOURCE_DIR}
cd "$root" || exit 2
status=0

# forbid FOLDERS PATTERN WHY: no file in the folders may include what matches.
forbid() {
  local folders=$1 pattern=$2 why=$3 hits
  # shellcheck disable=SC2086
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^#include [<\"]($pattern)" $folders 2>/dev/null)
  if [[ -n $hits ]]; then
    echo "$why:"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}

forbid board 'Q|platform/|play/|app/|scores/|about/' "board/ uses only the standard library"
forbid play 'Q|platform/qt/|app/|scores/|about/' "play/ uses the board and the platform interface only"
forbid main_window 'Q|windows\.h|platform/qt/|win32/' "main_window/ builds for every front end: no Qt, no windows.h"
forbid 'app about scores play board main_window' 'platform/qt/x11/|xcb/' "only the Qt platform layer names its X11 side"
exit $status
