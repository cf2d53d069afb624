#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and
# does nothing when they are all present. Runs apt-get as root, else via sudo.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev
    # Qt's own dialogs (the print dialog) in German
    qt6-translations-l10n
    # the report's PDF check: pdfinfo, pdftotext, pdftoppm
    poppler-utils
    fonts-liberation
    clang-format git
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
