#include "teile/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

int Fehlernummer(const QFileDevice& datei)
{
    const QString text = datei.errorString();
    for (int nummer = 1; nummer < 256; ++nummer)
        if (qt_error_string(nummer) == text)
            return nummer;
    const QFileInfo info(datei.fileName());
    if (info.isDir())
        return EISDIR;
    if (info.exists() && !info.isWritable())
        return EACCES;
    if (!info.dir().exists())
        return ENOENT;
    return 0;
}

Dateilesung TextdateiLesen(const QString& pfad, std::size_t hoechstens)
{
    Dateilesung lesung;
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir()) {
        lesung.fehlernummer = EISDIR;
        return lesung;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        lesung.fehlernummer = Fehlernummer(datei);
        return lesung;
    }
    // One byte more than the bound tells a larger file, also one whose size
    // the system does not know beforehand (a pipe).
    const QByteArray daten = datei.read(static_cast<qint64>(hoechstens) + 1);
    if (datei.error() != QFileDevice::NoError) {
        lesung.fehlernummer = Fehlernummer(datei);
        return lesung;
    }
    if (static_cast<std::size_t>(daten.size()) > hoechstens) {
        lesung.zuGross = true;
        return lesung;
    }
    lesung.text = daten.toStdString();
    return lesung;
}

std::optional<int> TextdateiSchreiben(const QString& pfad, const std::string& text)
{
    const auto laenge = static_cast<qint64>(text.size());
    // A device or a pipe is written as it is: a new file put in its place
    // would replace the device itself.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile geraet(pfad);
        if (!geraet.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            geraet.write(text.data(), laenge) != laenge)
            return Fehlernummer(geraet);
        return std::nullopt;
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return Fehlernummer(datei);
    if (datei.write(text.data(), laenge) != laenge) {
        const int nummer = Fehlernummer(datei);
        datei.cancelWriting();
        return nummer;
    }
    // commit() flushes, syncs and renames; on an error it removes the new
    // file and leaves the old one.
    if (!datei.commit())
        return Fehlernummer(datei);
    return std::nullopt;
}
