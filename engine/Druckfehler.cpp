#include "engine/Druckfehler.h"

#include <cerrno>

std::string Fehlergrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Gerät ist kein Speicherplatz mehr verfügbar.";
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert.";
    case ENOENT:
        return "Die Datei oder ihr Ordner existiert nicht.";
    case EROFS:
        return "Das Dateisystem kann nur gelesen werden.";
    case EFBIG:
        return "Die Datei ist zu groß.";
    case EISDIR:
        return "Unter diesem Namen gibt es einen Ordner.";
    case EIO:
        return "Beim Schreiben auf das Gerät ist ein Fehler aufgetreten.";
    case 0:
        return "Der Grund ist nicht bekannt.";
    default:
        return "Das System meldet den Fehler " + std::to_string(fehlernummer) + ".";
    }
}

std::string Ablehnungsgrund(int ippStatus)
{
    switch (ippStatus) {
    case 0x0506: // not-accepting-jobs
        return "Die Warteschlange nimmt zurzeit keine Aufträge an.";
    case 0x0500: // internal error: CUPS gives it when no connection comes about
    case 0x0502: // service-unavailable
        return "Das Drucksystem ist nicht erreichbar.";
    case 0x0406: // not-found
    case 0x0407: // gone
        return "Diesen Drucker gibt es im Drucksystem nicht.";
    case 0x0401: // forbidden
    case 0x0402: // not-authenticated
    case 0x0403: // not-authorized
        return "Das Drucksystem lässt diesen Auftrag nicht zu.";
    case 0x040A: // document-format-not-supported
        return "Das Drucksystem kann das Dokument nicht verarbeiten.";
    case 0x040B: // attributes-or-values-not-supported
        return "Das Drucksystem kann die gewählten Einstellungen nicht erfüllen.";
    default: {
        static constexpr char Ziffern[] = "0123456789ABCDEF";
        std::string hex = "0x0000";
        for (int i = 0; i < 4; ++i)
            hex[static_cast<size_t>(5 - i)] = Ziffern[(ippStatus >> (4 * i)) & 0xF];
        return "Das Drucksystem meldet den Status " + hex + ".";
    }
    }
}

std::string Druckfehlermeldung(const Druckfehler& fehler)
{
    const std::string ziel = "„" + fehler.Ziel + "“";
    switch (fehler.Art) {
    case Druckfehlerart::Keiner:
        return {};
    case Druckfehlerart::KeineSeite:
        return "Im gewählten Seitenbereich liegt keine Seite des Berichts.";
    case Druckfehlerart::DruckerNichtGeoeffnet:
        // A printer the system does not know has no name to tell.
        if (fehler.Ziel.empty())
            return "Der Drucker konnte nicht geöffnet werden.";
        return "Der Drucker " + ziel + " konnte nicht geöffnet werden.";
    case Druckfehlerart::DruckFehlgeschlagen:
        return "Der Druck auf " + ziel + " ist fehlgeschlagen: der Drucker hat nicht alle Seiten angenommen.";
    case Druckfehlerart::DateiNichtGeschrieben:
        return "Die Datei " + ziel + " konnte nicht geschrieben werden: " + Fehlergrund(fehler.Fehlernummer);
    case Druckfehlerart::AuftragAbgelehnt:
        return "Der Druckauftrag für " + ziel +
               " wurde nicht angenommen: " + Ablehnungsgrund(fehler.Fehlernummer);
    }
    return {};
}
