#!/usr/bin/env bash
# Checks the delivery of a finished build (default: build/default):
#  1. `cmake --install` into a staging folder puts the program, the menu
#     entry, the AppStream metadata, the icons, the work files' type
#     (shared-mime-info) with its icons, the manual page and the Debian
#     documents in their places; desktop-file-validate, appstreamcli and
#     update-mime-database accept the menu entry, the metadata and the type,
#     and the type's database knows a written work file by its name and by
#     its content;
#  2. the smoke test runs the installed program on an Xvfb of its own
#     (scripts/rauchtest.py);
#  3. CPack builds the Debian package; its contents, its Depends line, the
#     stripped binary without RPATH are checked, and lintian finds no error.
# The package is left in the build folder: BUILD/zinsolt_VERSION_ARCH.deb.
#
# The package is made from the RelWithDebInfo build of the test command
# (-O2 -g, stripped by CPack), as Debian builds its own packages; a third
# full build just for the package is not needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
id=de.zinsolt.Zinsolt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fehler() {
    echo "paket: FEHLER: $*" >&2
    exit 1
}

# 1. Installation into a staging folder.
stage=$tmp/stage
cmake --install "$build" --prefix "$stage" >/dev/null
erwartet=(
    bin/zinsolt
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/icons/hicolor/scalable/mimetypes/application-x-zinsolt.svg
    share/mime/packages/$id.xml
    share/man/man1/zinsolt.1.gz
    share/doc/zinsolt/copyright
    share/doc/zinsolt/changelog.Debian.gz
)
for groesse in 16 22 24 32 48 64 128 256; do
    png=share/icons/hicolor/${groesse}x${groesse}/apps/$id.png
    typ=share/icons/hicolor/${groesse}x${groesse}/mimetypes/application-x-zinsolt.png
    erwartet+=("$png" "$typ")
    for bild in "$png" "$typ"; do
        file -b "$stage/$bild" | grep -q "PNG image data, $groesse x $groesse," ||
            fehler "$bild ist kein PNG von $groesse x $groesse Pixeln"
    done
done
for f in "${erwartet[@]}"; do
    [ -f "$stage/$f" ] || fehler "cmake --install legt $f nicht an"
done
echo "paket: cmake --install legt ${#erwartet[@]} Dateien an"

desktop-file-validate "$stage/share/applications/$id.desktop"
echo "paket: desktop-file-validate: ohne Befund"
appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml"
grep -qx 'MimeType=application/x-zinsolt;' "$stage/share/applications/$id.desktop" ||
    fehler "der Menüeintrag nennt den Dateityp nicht"
grep -q '^Exec=zinsolt %f$' "$stage/share/applications/$id.desktop" || fehler "der Menüeintrag gibt die Datei nicht weiter"

# The type's database of the staging folder (a copy, so that the package
# gets only the XML): a work file is known by its suffix and by its text.
cp -r "$stage/share/mime" "$tmp/mime"
update-mime-database "$tmp/mime"
grep -q '^application/x-zinsolt:\*\.zinsolt$' "$tmp/mime/globs" || fehler "die Typdatenbank kennt *.zinsolt nicht"
grep -q 'application/x-zinsolt' "$tmp/mime/magic" || fehler "die Typdatenbank kennt den Inhalt einer Zinsolt-Datei nicht"
echo "paket: update-mime-database: der Typ application/x-zinsolt mit Endung und Inhalt"

# 2. The installed program on a real X server. Its own session bus and
# runtime folder, so no other session on the machine shares the
# accessibility bus; the bus daemons' chatter is dropped. The bus starts
# without the caller's DISPLAY: the accessibility daemons it starts would
# try that display, and one that has gone leaves them without a registry.
mkdir -m 700 "$tmp/laufzeit"
start=$(date +%s%N)
env -u DISPLAY XDG_RUNTIME_DIR="$tmp/laufzeit" dbus-run-session -- /usr/bin/python3 scripts/rauchtest.py "$stage/bin/zinsolt" \
    2> >(sed -u '/^dbus-daemon\[/d' >&2)
echo "paket: Rauchtest mit Xvfb und Sitzungsbus: $((($(date +%s%N) - start) / 1000000)) ms"

# 3. The Debian package.
rm -f "$build"/zinsolt_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/zinsolt_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fehler "cpack hat kein Paket gebaut"
echo "paket: $deb"

inhalt=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in "${erwartet[@]}"; do
    grep -qx "./usr/$f" <<<"$inhalt" || fehler "das Paket enthält /usr/$f nicht"
done
echo "paket: das Paket enthält alle ${#erwartet[@]} Dateien"

depends=$(dpkg-deb -f "$deb" Depends)
echo "paket: Depends: $depends"
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6printsupport6 fonts-liberation; do
    case ", $depends," in
    *", $p "* | *", $p,"*) ;;
    *) fehler "Depends nennt $p nicht" ;;
    esac
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fehler "Recommends nennt qt6-translations-l10n nicht"
[ "$(dpkg-deb -f "$deb" Section)" = math ] || fehler "Section ist nicht math"

dpkg-deb -x "$deb" "$tmp/paket"
file -b "$tmp/paket/usr/bin/zinsolt" | grep -q ', stripped' || fehler "das Programm im Paket ist nicht gestrippt"
if readelf -d "$tmp/paket/usr/bin/zinsolt" | grep -qE 'RPATH|RUNPATH'; then
    fehler "das Programm im Paket hat einen RPATH"
fi
echo "paket: Programm gestrippt, ohne RPATH"

# lintian warns about running as root; its findings go to standard output.
lintian --fail-on error --display-info "$deb" 2> >(grep -v 'root privileges' >&2)
echo "paket: lintian: kein Fehler"
