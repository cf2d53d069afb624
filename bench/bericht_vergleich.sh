#!/usr/bin/env bash
# Times writing the example loan's report as a PDF (bench_report_pdf) as a
# whole process beside LibreOffice Calc converting the same table from CSV
# to PDF: hyperfine for the time, /usr/bin/time -v for the peak memory.
# Needs hyperfine and soffice (Debian libreoffice-calc-nogui, for this
# measurement only). Usage: bench/bericht_vergleich.sh [BUILD DIR]
set -euo pipefail
bau=${1:-build/default}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$arbeit/rt
mkdir -m 700 "$arbeit/rt" "$arbeit/aus"

"$bau/bench/bench_report_csv" > "$arbeit/tabelle.csv"
echo "CSV: $(wc -l < "$arbeit/tabelle.csv") lines"
bericht=("$bau/bench/bench_report_pdf" "$arbeit/bericht.pdf")
calc=(soffice "-env:UserInstallation=file://$arbeit/profil" --headless --infilter=CSV:44,34,76
      --convert-to pdf --outdir "$arbeit/aus" "$arbeit/tabelle.csv")
"${calc[@]}" > /dev/null 2>&1 # the first start sets up the profile

hyperfine -N --warmup 3 --runs 30 "${bericht[*]}" "${calc[*]}"
for befehl in bericht calc; do
    declare -n b=$befehl
    /usr/bin/time -v "${b[@]}" 2>&1 >/dev/null | grep -E 'Maximum resident|Elapsed' | sed "s/^/$befehl: /"
done
