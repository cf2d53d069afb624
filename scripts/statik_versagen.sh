#!/usr/bin/env bash
# Checks that scripts/statik.sh fails when clang-tidy or clazy does not end
# cleanly without reporting a finding (a crash, a refused flag), and passes
# when both end cleanly. The tools are stand-ins on the PATH; the files are
# those of app/ in the compile commands of the build given.
# Usage: statik_versagen.sh BUILD-DIR
set -euo pipefail
bau=$(realpath "${1:-build/default}")
skripte=$(dirname "$(realpath "$0")")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# clang-tidy-16 and clazy-standalone as the given script ("exit 0",
# "kill -SEGV $$", ...).
werkzeuge() { # tidy clazy
    mkdir -p "$arbeit/bin"
    printf '#!/usr/bin/env bash\n%s\n' "$1" >"$arbeit/bin/clang-tidy-16"
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$arbeit/bin/clazy-standalone"
    chmod +x "$arbeit/bin/clang-tidy-16" "$arbeit/bin/clazy-standalone"
}
fehler=0
erwarte() { # expected status (0 or 1), what is tried
    local status=0
    PATH=$arbeit/bin:$PATH STATIK_ORDNER=app STATIK_JOBS=2 STATIK_PROTOKOLL=$arbeit/protokoll \
        bash "$skripte/statik.sh" "$bau" >"$arbeit/ausgabe" 2>&1 || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "statik.sh ended with $status, expected $1: $2" >&2
        sed 's/^/  | /' "$arbeit/ausgabe" >&2
        fehler=1
    else
        echo "ok: $2"
    fi
}

werkzeuge 'kill -SEGV $$' 'exit 0'
erwarte 1 "clang-tidy crashes"
grep -q 'clang-tidy-16 failed' "$arbeit/ausgabe" || { echo "the crash is not named" >&2; fehler=1; }
werkzeuge 'exit 0' 'echo "error: unknown argument: -checks-nonsense" >&2; exit 1'
erwarte 1 "clazy refuses a flag"
grep -q 'clazy-standalone failed' "$arbeit/ausgabe" || { echo "the refusal is not named" >&2; fehler=1; }
werkzeuge 'exit 0' 'exit 0'
erwarte 0 "both end cleanly"
werkzeuge 'echo "/x/app/main.cpp:1:1: error: a finding [some-check]"; exit 1' 'exit 0'
erwarte 1 "clang-tidy reports a finding"
exit $fehler
