#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and
# does nothing when they are all present. Runs apt-get as root, else via sudo.
# Further packages a script needs of its own come as arguments.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    # LLVM's linker, for the many test programs (cmake/ZinsoltOptions.cmake)
    lld
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev
    # CUPS's own answer to a print job, which Qt does not pass on
    libcups2-dev
    fonts-liberation
    # Qt's own dialogs (the print dialog) in German
    qt6-translations-l10n
    # the report's PDF check: pdfinfo, pdftotext, pdftoppm
    poppler-utils
    # the report through a real print queue (scripts/cups_druck.sh)
    cups printer-driver-cups-pdf
    clang-format git
    # The work file's JSON (engine/Arbeitsdatei)
    nlohmann-json3-dev
    # Static analysis (scripts/statik.sh)
    clang-tidy-16 clazy
    # Fuzzing (fuzz/): clang with libFuzzer and the sanitizers
    clang-16 libclang-rt-16-dev
    # Extended without the x87 type, and the aarch64 cross build of the engine
    libmpfr-dev
    g++-aarch64-linux-gnu qemu-user-static libmpfr-dev:arm64 libgmp-dev:arm64
    # Installation, Debian package and smoke test (scripts/paket.sh)
    librsvg2-bin desktop-file-utils appstream shared-mime-info dpkg-dev file binutils lintian
    xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi
    "$@"
)

# A package installed for two architectures is named with its own.
installiert() {
    dpkg -s "$1" >/dev/null 2>&1 ||
        { [[ $1 != *:* ]] && dpkg -s "$1:$(dpkg --print-architecture)" >/dev/null 2>&1; }
}

missing=()
for p in "${packages[@]}"; do
    installiert "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
# The arm64 libraries of the cross build come from Debian's multiarch.
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
