// A whole text file read or written at once, for the program's work files.
// Writing goes through QSaveFile: the text goes into a new file beside the
// old one, which takes the old one's place only once it is complete, so
// that a full disk, a missing folder or a file that may not be written
// leaves the old file as it was and no new file behind. A failure is told
// by the system's error number, which engine/Druckfehler.h words in German.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QFileDevice;

struct Dateilesung
{
    std::optional<std::string> text; // the file's bytes, when read
    bool zuGross = false;            // larger than the given bound: not read
    int fehlernummer = 0;            // why it could not be read (errno), 0 when not known
};

// Reads the file at `pfad`, if it holds at most `hoechstens` bytes.
Dateilesung TextdateiLesen(const QString& pfad, std::size_t hoechstens);

// Writes `text` as the file at `pfad`; none when it was written, else the
// system's error number (0 when not known).
std::optional<int> TextdateiSchreiben(const QString& pfad, const std::string& text);

// The system's error number behind a file device's last error; the
// refusals Qt words itself (a folder, a file that may not be written) are
// told by their numbers too.
int Fehlernummer(const QFileDevice& datei);
