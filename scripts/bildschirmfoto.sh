#!/usr/bin/env bash
# Builds the program and takes the README's picture of its main window on an
# Xvfb of its own: docs/zinsolt.png (run it again after a change of the look).
set -euo pipefail
cd "$(dirname "$0")/.."
# import (ImageMagick) takes the picture.
bash scripts/deps.sh imagemagick
cmake --preset default >/dev/null
cmake --build --preset default --target zinsolt
mkdir -p docs
laufzeit=$(mktemp -d)
trap 'rm -rf "$laufzeit"' EXIT
XDG_RUNTIME_DIR=$laufzeit dbus-run-session -- /usr/bin/python3 scripts/bildschirmfoto.py \
    build/default/app/zinsolt docs/zinsolt.png 2> >(sed -u '/^dbus-daemon\[/d' >&2)
