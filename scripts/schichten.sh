#!/usr/bin/env bash
# Checks the layer order of CONTRIBUTING.md: a file includes headers of its
# own layer and of the layers below it only, and the engine includes no Qt.
#   engine  ->  teile  ->  ui, report  ->  app
# report/ and ui/ stand side by side above teile/; ui/ may use report/ (the
# main window opens the report), report/ never uses ui/.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A erlaubt=(
    [engine]="engine"
    [teile]="engine teile"
    [report]="engine teile report"
    [ui]="engine teile report ui"
    [app]="engine teile report ui app"
    [bench]="engine teile report ui bench"
    [fuzz]="engine fuzz"
)

fehler=0
for schicht in "${!erlaubt[@]}"; do
    [ -d "$schicht" ] || continue
    while IFS=: read -r datei zeile text; do
        ziel=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
        if ! grep -qw -- "$ziel" <<<"${erlaubt[$schicht]}"; then
            echo "$datei:$zeile: $schicht/ may not include $ziel/: $text"
            fehler=1
        fi
    done < <(grep -rnE '^#include "[^/"]+/' --include='*.h' --include='*.cpp' "$schicht" || true)
done

# The engine is plain C++: no Qt header and no Qt library.
if grep -rnE '^#include <Q' --include='*.h' --include='*.cpp' engine; then
    echo "engine/ includes Qt"
    fehler=1
fi
if grep -nE 'Qt6?::' engine/CMakeLists.txt; then
    echo "engine/ links Qt"
    fehler=1
fi
# The window-free layer links no window library.
if grep -nE 'zinsolt_(ui|report)' teile/CMakeLists.txt; then
    echo "teile/ links a window library"
    fehler=1
fi

[ "$fehler" -eq 0 ] && echo "layer check: clean"
exit "$fehler"
