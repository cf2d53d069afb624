// The program's start sequence, shared by the executable, the tests and the
// start benchmark, so that a test sees the very windows a user sees.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/Finanzierungsplan.h"

#include <memory>

class Angebotsvergleich;
class Finanzierungsplanfenster;
class QApplication;
class TDF;
class TInfoForm;
class TRechnerForm;
class TVorSchauForm;
class TZulageForm;

// The windows made only when the user first opens them; each is then kept
// until the program ends. They live apart from Programmfenster, so that
// moving that object leaves them where the main window reaches them.
struct Bedarfsfenster
{
    std::unique_ptr<Finanzierungsplanfenster> Plan; // "Finanzierungsplan", modeless
    // The plan of a file opened before its window was made; the window
    // takes it when it is made.
    Finanzierungsplan Vorrat;
    ~Bedarfsfenster();
};

// The program's windows. Each is created once, hidden, and lives as long as
// this object; they are destroyed in the reverse order of their creation,
// the main window last.
struct Programmfenster
{
    Programmfenster();
    Programmfenster(Programmfenster&&) noexcept;
    Programmfenster& operator=(Programmfenster&&) noexcept;
    ~Programmfenster();

    std::unique_ptr<TRechnerForm> RechnerForm;
    std::unique_ptr<TInfoForm> InfoForm;
    std::unique_ptr<TDF> DF;
    std::unique_ptr<TVorSchauForm> VorSchauForm;
    std::unique_ptr<TZulageForm> ZulageForm;
    std::unique_ptr<Angebotsvergleich> Vergleich; // "Angebotsvergleich", modeless
    std::unique_ptr<Bedarfsfenster> Bedarf;

    // The financing plan; none before the user first opens it (F4).
    Finanzierungsplanfenster* Plan() const;
};

// Sets the application title, style and font, loads Qt's German texts for
// its own dialogs (the print dialog) and creates the windows,
// hidden, in their fixed order (the main window first; its creation runs the
// first calculation), then hands the helper windows to the main window. The
// caller shows RechnerForm and runs the event loop.
[[nodiscard]] Programmfenster ProgrammStarten(QApplication& app);

// The command line: "zinsolt [DATEI]" beside Qt's own options (-style,
// -platform ...), which the application has taken out of its arguments
// already. --help (-h) prints how to call the program; an unknown option or
// a second file is an error.
struct Befehlszeile
{
    QString datei;   // the file to open at start; empty for none
    QString ausgabe; // printed instead of starting: the help or the error
    bool beenden = false;
    int ergebnis = 0; // the exit status when ending (1 for an error)
};
Befehlszeile BefehlszeileLesen(const QStringList& argumente);
