#!/usr/bin/env bash
# Prints the report through a real print queue: a cupsd of its own (own
# configuration, spool and socket, so that it meets no other print system
# of the machine), a PDF queue of cups-pdf, the report sent to it as the
# print dialog does (bericht_drucken: QPrinter with the queue's name, A4
# landscape, pages 2 to 4, two copies), and the job's PDF checked with
# pdfinfo (A4 landscape, 3 pages x 2 copies) and pdftotext (a few rows).
# Then a job the print system does not take, on a queue that refuses jobs
# (cupsreject) and after the print server has gone: each is reported in the
# program's message, with exit status 1.
# cupsd needs root: without it the step says so and is skipped, unless
# CI=true, where it must run.
# Usage: cups_druck.sh BUILD-DIR   (ZINSOLT_CUPS_PDF=PATH keeps the job's PDF)
set -euo pipefail
bau=${1:-build/default}
programm=$bau/bench/bericht_drucken

ueberspringen() { # reason
    if [ "${CI:-}" = "true" ]; then
        echo "CUPS print test: $1 (CI=true: must run)" >&2
        exit 1
    fi
    echo "CUPS print test skipped: $1"
    exit 0
}

[ "$(id -u)" -eq 0 ] || ueberspringen "cupsd needs root"
for werkzeug in cupsd lpadmin lpstat cupsreject pdfinfo pdftotext; do
    command -v "$werkzeug" >/dev/null || ueberspringen "$werkzeug is not installed"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || ueberspringen "cups-pdf is not installed"
[ -x "$programm" ] || { echo "CUPS print test: $programm not built" >&2; exit 1; }

# Everything of this run below one folder; cups-pdf reads its settings
# only from /etc/cups, as cups-pdf-<instance>.conf for the instance named
# in the device URI.
d=$(mktemp -d /tmp/zinsolt-cups.XXXXXX)
instanz=zinsolt$$
pdfconf=/etc/cups/cups-pdf-$instanz.conf
warteschlange=ZinsoltPDF
cupsd_pid=
aufraeumen() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true
    rm -f "$pdfconf"
    rm -rf "$d"
}
trap aufraeumen EXIT
fehlschlag() { # message
    echo "CUPS print test: $1" >&2
    for log in "$d"/log/error_log "$d"/pdflog/*; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}

mkdir -p "$d"/{etc/ppd,etc/ssl,spool/tmp,tmp,cache,state,log,out,pdfspool,pdflog}
# The filters run as lp: they must reach the spool and the temporary files.
chmod 755 "$d"
chgrp lp "$d"/spool "$d"/spool/tmp "$d"/tmp "$d"/cache
chmod 1770 "$d"/spool/tmp "$d"/tmp
chmod 710 "$d"/spool
chmod 770 "$d"/cache
sock=$d/cups.sock

cat > "$d"/etc/cupsd.conf <<KONF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 20
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
KONF
cat > "$d"/etc/cups-files.conf <<KONF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
ErrorLog $d/log/error_log
AccessLog $d/log/access_log
PageLog $d/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
KONF
cat > "$pdfconf" <<KONF
Out $d/out
Spool $d/pdfspool
Log $d/pdflog
AnonDirName $d/out
UserUMask 0022
KONF

cupsd -f -c "$d"/etc/cupsd.conf -s "$d"/etc/cups-files.conf &
cupsd_pid=$!
export CUPS_SERVER=$sock
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$cupsd_pid" 2>/dev/null || fehlschlag "cupsd ended at start"
    sleep 0.1
done
lpstat -r 2>/dev/null | grep -q "is running" || fehlschlag "cupsd did not answer within 10 s"

# The PDF goes to PostScript through cairo: its text stays readable for
# pdftotext (the default way makes fonts without a text layer).
lpadmin -p "$warteschlange" -v "cups-pdf:/$instanz" -P "$ppd" -o pdftops-renderer-default=pdftocairo -E 2>"$d"/lpadmin.err ||
    { cat "$d"/lpadmin.err >&2; fehlschlag "lpadmin could not add the queue"; }

# Pages 2 to 4, two copies, collated.
QT_QPA_PLATFORM=offscreen "$programm" "$warteschlange" 2 4 2 || fehlschlag "bericht_drucken failed"

# The job is done when no job is left and its PDF is there; at most 90 s.
pdf=
for _ in $(seq 900); do
    if [ -z "$(lpstat -o "$warteschlange" 2>/dev/null)" ]; then
        pdf=$(find "$d"/out -name '*.pdf' -type f | head -n 1)
        [ -n "$pdf" ] && break
    fi
    lpstat -p "$warteschlange" 2>/dev/null | grep -qi "disabled" && fehlschlag "the queue stopped on the job"
    sleep 0.1
done
[ -n "$pdf" ] || fehlschlag "no PDF from the job within 90 s"
lpstat -W completed -o "$warteschlange" | grep -q "$warteschlange-" || fehlschlag "the job is not among the completed ones"

fehler=0
[ -n "${ZINSOLT_CUPS_PDF:-}" ] && cp "$pdf" "$ZINSOLT_CUPS_PDF"
pdfinfo "$pdf" > "$d"/info
# A4, and landscape: either a landscape sheet, or, as a printer puts it on
# its paper, the landscape page turned onto a portrait sheet, where the
# page header's words run along the long edge (boxes higher than wide).
if grep -Eq '^Page size: *842(\.[0-9]+)? x 595(\.[0-9]+)? pts \(A4\)' "$d"/info; then
    :
elif grep -Eq '^Page size: *595(\.[0-9]+)? x 842(\.[0-9]+)? pts \(A4\)' "$d"/info; then
    pdftotext -f 1 -l 1 -bbox "$pdf" "$d"/woerter.html
    gedreht=$(awk -F'"' '/>Darlehensverlauf</ { print ($8 - $4 > $6 - $2) ? "ja" : "nein"; exit }' "$d"/woerter.html)
    [ "$gedreht" = ja ] || { echo "A4 portrait, the page not turned" >&2; fehler=1; }
else
    echo "not A4:" >&2
    grep -E '^Page (size|rot)' "$d"/info >&2
    fehler=1
fi
seiten=$(sed -n 's/^Pages: *//p' "$d"/info)
[ "$seiten" = 6 ] || { echo "pages: $seiten, expected 6 (pages 2 to 4, two copies)" >&2; fehler=1; }

pdftotext -layout "$pdf" "$d"/text
pruefe() { # text, how often, what it is
    local n
    n=$(grep -cF -- "$1" "$d"/text || true)
    [ "$n" -eq "$2" ] || { echo "\"$1\" ($3): $n times, expected $2" >&2; fehler=1; }
}
# Page 2 starts with row 17 (Juni 2000), page 4 ends with row 100 (Mai 2007).
pruefe "Juni 2000" 2 "first row of page 2"
pruefe "Mai 2007" 2 "last row of page 4"
pruefe "Juli 2001" 2 "a suspended month"
pruefe "Januar 1999" 0 "a row of page 1"
pruefe "Juni 2007" 0 "a row of page 5"
# Collated: the range whole, then again.
folge=$(grep -o 'Seite [0-9]*$' "$d"/text | tr '\n' ' ')
[ "$folge" = "Seite 2 Seite 3 Seite 4 Seite 2 Seite 3 Seite 4 " ] || { echo "page order: $folge" >&2; fehler=1; }
[ $fehler -eq 0 ] || fehlschlag "the job's PDF is not as expected"
echo "CUPS print test: queue $warteschlange, pages 2-4 twice: A4 landscape, 6 pages, rows as expected"

# A queue that refuses jobs (cupsreject): the job is reported as not taken,
# with the reason, and the program ends with status 1.
abgelehnt=ZinsoltAbgelehnt
lpadmin -p "$abgelehnt" -v "cups-pdf:/$instanz" -P "$ppd" -E 2>"$d"/lpadmin.err ||
    { cat "$d"/lpadmin.err >&2; fehlschlag "lpadmin could not add the refusing queue"; }
cupsreject "$abgelehnt" || fehlschlag "cupsreject failed"
status=0
QT_QPA_PLATFORM=offscreen "$programm" "$abgelehnt" 1 1 1 2>"$d"/abgelehnt.err || status=$?
meldung="Der Druckauftrag für „$abgelehnt“ wurde nicht angenommen: Die Warteschlange nimmt zurzeit keine Aufträge an."
[ "$status" -eq 1 ] || fehlschlag "a refused job ended with status $status, expected 1"
grep -qxF "$meldung" "$d"/abgelehnt.err ||
    { cat "$d"/abgelehnt.err >&2; fehlschlag "a refused job was not reported as refused"; }
echo "CUPS print test: queue $abgelehnt refuses the job: reported (\"$meldung\")"

# The print server gone between the choice of the printer and the job.
mkfifo "$d"/weiter
QT_QPA_PLATFORM=offscreen "$programm" "$warteschlange" 1 1 1 --warten <"$d"/weiter >"$d"/bereit 2>"$d"/fort.err &
druck_pid=$!
exec 3>"$d"/weiter
for _ in $(seq 100); do
    grep -q bereit "$d"/bereit 2>/dev/null && break
    sleep 0.1
done
grep -q bereit "$d"/bereit || fehlschlag "bericht_drucken did not set up its printer"
kill "$cupsd_pid" && wait "$cupsd_pid" 2>/dev/null || true
cupsd_pid=
echo >&3
exec 3>&-
status=0
wait "$druck_pid" || status=$?
meldung="Der Druckauftrag für „$warteschlange“ wurde nicht angenommen: Das Drucksystem ist nicht erreichbar."
[ "$status" -eq 1 ] || fehlschlag "a job after the print server had gone ended with status $status, expected 1"
grep -qxF "$meldung" "$d"/fort.err ||
    { cat "$d"/fort.err >&2; fehlschlag "a job after the print server had gone was not reported"; }
echo "CUPS print test: print server gone: reported (\"$meldung\")"
