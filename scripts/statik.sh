#!/usr/bin/env bash
# Static analysis of every C++ source of the tree (not moc/uic/rcc output):
# clang-tidy-16 with the checks of .clang-tidy, and clazy's Qt checks on each
# file that is built against Qt. Reads the compile commands of a configured
# build (build/default by default, or the folder given), runs in parallel
# (STATIK_JOBS, the number of cores by default) and fails on any finding and
# on any run of a tool that does not end cleanly (a crash, a refused flag).
# STATIK_ORDNER limits it to the named top folders ("engine teile ui"),
# all of them by default; the logs go to BUILD/statik (or STATIK_PROTOKOLL).
#
# The checks spend most of their time walking the declarations of the Qt and
# standard headers, which every file of a target reads alike. So the sources
# of one target (one compile command) are analysed together, as one unit
# that includes them one after the other: the headers are walked once per
# unit, not once per file. Files that cannot share a unit (two helpers of
# the same name in their anonymous namespaces) go to units of their own; a
# quick parse with clang finds them before the analysis.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/default}
jobs=${STATIK_JOBS:-$(nproc)}
# clazy's levels 0 and 1 but non-pod-global-static: GoogleTest and Benchmark
# register their cases through statics at namespace scope, the tests keep
# their tables there, and a program (no library) pays nothing at load time.
clazy_checks=${STATIK_CLAZY_CHECKS:-level0,level1,no-non-pod-global-static}

[ -f "$bau/compile_commands.json" ] || { echo "$bau/compile_commands.json missing: configure first" >&2; exit 1; }
protokoll=${STATIK_PROTOKOLL:-$bau/statik}
rm -rf "$protokoll"
mkdir -p "$protokoll"

exec python3 - "$bau/compile_commands.json" "$PWD" "$protokoll" "${STATIK_ORDNER:-}" "$jobs" "$clazy_checks" <<'PY'
import concurrent.futures, json, os, re, shlex, shutil, subprocess, sys

eintraege, wurzel, ziel = json.load(open(sys.argv[1])), sys.argv[2] + os.sep, os.path.realpath(sys.argv[3])
ordner, jobs, clazy_checks = sys.argv[4].split(), int(sys.argv[5]), sys.argv[6]
bau = os.path.realpath(os.path.dirname(sys.argv[1])) + os.sep


def argumente(e):
    return e["arguments"] if "arguments" in e else shlex.split(e["command"])


# The sources of the tree, each once, grouped by their compile command
# without the file: one group per target. A source built into several
# programs (the modal watch of every window test) is analysed once.
gruppen, gesehen, vorkompiliert = {}, set(), {}
for e in eintraege:
    datei = os.path.realpath(os.path.join(e["directory"], e["file"]))
    if not datei.startswith(wurzel) or datei.startswith(bau) or datei in gesehen:
        continue
    if ordner and datei[len(wurzel):].split(os.sep)[0] not in ordner:
        continue
    gesehen.add(datei)
    a, rest = argumente(e), []
    i = 0
    while i < len(a):
        if a[i] in ("-o", "-c"):
            i += 2
            continue
        if a[i] == "-Winvalid-pch":
            i += 1
            continue
        if a[i] == "-include" and a[i + 1].endswith("cmake_pch.hxx"):
            # GCC's precompiled header is no file for clang: the header it
            # was made from is read as text instead, from a folder without
            # the compiled one beside it.
            quelle = a[i + 1]
            if quelle not in vorkompiliert:
                kopie = os.path.join(ziel, "vorkompiliert%d.hxx" % len(vorkompiliert))
                shutil.copyfile(quelle, kopie)
                vorkompiliert[quelle] = kopie
            rest += ["-include", vorkompiliert[quelle]]
            i += 2
            continue
        rest.append(a[i])
        i += 1
    schluessel = (e["directory"], tuple(rest))
    gruppen.setdefault(schluessel, []).append(datei)


def erster_fehler(verzeichnis, args, quelle):
    """The file of the first error when clang parses `quelle`, or None."""
    befehl = ["clang++-16"] + list(args[1:]) + ["-w", "-ferror-limit=1", "-fsyntax-only", quelle]
    lauf = subprocess.run(befehl, cwd=verzeichnis, capture_output=True, text=True)
    if lauf.returncode == 0:
        return None
    m = re.search(r"^(/[^:\n]+):\d+:\d+: (?:fatal )?error:", lauf.stderr, re.M)
    return os.path.realpath(m.group(1)) if m else ""


def sammeldatei(name, dateien):
    pfad = os.path.join(ziel, name + ".cpp")
    with open(pfad, "w") as f:
        f.write("// The sources of one target, analysed as one unit.\n")
        for d in dateien:
            f.write('#include "%s" // NOLINT(bugprone-suspicious-include)\n' % d)
    return pfad


def einheiten(nummer, schluessel, dateien):
    """Units of one group: lists of files that parse together."""
    verzeichnis, args = schluessel
    if len(dateien) == 1:
        return [dateien]
    ergebnis, offen = [], list(dateien)
    while offen:
        einheit, spaeter = list(offen), []
        while len(einheit) > 1:
            probe = sammeldatei("probe%d" % nummer, einheit)
            fehler = erster_fehler(verzeichnis, args, probe)
            if fehler is None:
                break
            if fehler in einheit[1:]:
                einheit.remove(fehler)
                spaeter.append(fehler)
            else:
                # An error outside the later files: each file on its own.
                spaeter = einheit[1:] + spaeter
                einheit = einheit[:1]
        ergebnis.append(einheit)
        offen = spaeter
    return ergebnis


if not gruppen:
    print("static analysis: no source of %s in %s" % (" ".join(ordner) or "the tree", sys.argv[1]), file=sys.stderr)
    sys.exit(1)
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    geplant = list(pool.map(lambda p: einheiten(p[0], *p[1]), enumerate(gruppen.items())))

befehle, auftraege, n_tidy, n_clazy = [], [], 0, 0
for nummer, ((verzeichnis, args), teile) in enumerate(zip(gruppen.keys(), geplant)):
    qt = "-DQT_CORE_LIB" in args
    for k, einheit in enumerate(teile):
        name = os.path.relpath(einheit[0], wurzel).replace(os.sep, "_")
        quelle = einheit[0] if len(einheit) == 1 else sammeldatei("einheit%d_%d" % (nummer, k), einheit)
        befehle.append({"directory": verzeichnis, "file": quelle, "arguments": list(args) + ["-c", quelle]})
        auftraege.append(("tidy", quelle, name, einheit))
        n_tidy += len(einheit)
        if qt:
            auftraege.append(("clazy", quelle, name, einheit))
            n_clazy += len(einheit)
json.dump(befehle, open(os.path.join(ziel, "compile_commands.json"), "w"), indent=1)


def lauf(auftrag):
    werkzeug, quelle, name, einheit = auftrag
    if werkzeug == "tidy":
        befehl = ["clang-tidy-16", "-p", ziel, "--quiet", quelle]
    else:
        befehl = ["clazy-standalone", "-p", ziel, "-checks=" + clazy_checks, "--extra-arg=-ferror-limit=0", quelle]
    log = os.path.join(ziel, "%s.%s.log" % (werkzeug, name))
    with open(log, "w") as f:
        rc = subprocess.run(befehl, cwd=wurzel, stdout=f, stderr=subprocess.STDOUT).returncode
    return werkzeug, einheit, log, rc


# The longest units first.
auftraege.sort(key=lambda a: -len(a[3]))
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    ergebnisse = list(pool.map(lauf, auftraege))

# A finding is a line "file:line:col: warning|error: ..."; clang-tidy's
# warnings are errors by .clang-tidy, clazy's by the build's -Werror. A tool
# that ends with another status than 0 without a finding failed itself.
fund = re.compile(r"^[^ :]+:[0-9]+:[0-9]+: (warning|error):")
funde, versagt = set(), []
for werkzeug, einheit, log, rc in ergebnisse:
    zeilen = [z for z in open(log, errors="replace").read().splitlines() if fund.match(z)]
    funde.update(z.replace(wurzel, "") for z in zeilen)
    if rc != 0 and not zeilen:
        versagt.append((werkzeug, einheit, log, rc))
for werkzeug, einheit, log, rc in versagt:
    programm = "clang-tidy-16" if werkzeug == "tidy" else "clazy-standalone"
    print("%s failed (exit status %d) on %s:" % (programm, rc, ", ".join(os.path.relpath(d, wurzel) for d in einheit)),
          file=sys.stderr)
    print("".join(open(log, errors="replace").readlines()[-20:]), file=sys.stderr)
if funde:
    print("\n".join(sorted(funde)))
    print("static analysis: %d findings (logs in %s)" % (len(funde), ziel), file=sys.stderr)
if funde or versagt:
    if versagt:
        print("static analysis: %d runs of a tool failed (logs in %s)" % (len(versagt), ziel), file=sys.stderr)
    sys.exit(1)
print("static analysis: clean (%d files clang-tidy, %d clazy, in %d units)" % (n_tidy, n_clazy, len(befehle)))
PY
