// The program's start sequence, shared by the executable, the tests and the
// start benchmark, so that a test sees the very windows a user sees.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/Finanzierungsplan.h"

#include <functional>
#include <memory>

class Angebotsvergleich;
class Finanzierungsplanfenster;
class QApplication;
class TDF;
class TInfoForm;
class TRechnerForm;
class TVorSchauForm;
class TZulageForm;

// A window of the program made when it is first needed: get() and ->
// make it then, hidden. It lives until reset() or the end of its holder.
template <class T> class BeiBedarf
{
public:
    BeiBedarf() = default;
    explicit BeiBedarf(std::function<std::shared_ptr<T>()> bauen)
        : m_zustand(std::make_unique<Zustand>(Zustand{std::move(bauen), {}}))
    {
    }

    T* get() const
    {
        if (!m_zustand)
            return nullptr;
        if (!m_zustand->fenster)
            m_zustand->fenster = m_zustand->bauen();
        return m_zustand->fenster.get();
    }
    T* operator->() const { return get(); }
    // Whether there is a window to make or made.
    explicit operator bool() const { return m_zustand != nullptr; }
    // The window if it was made, without making it.
    T* gemacht() const { return m_zustand ? m_zustand->fenster.get() : nullptr; }
    void reset() { m_zustand.reset(); }

    // A way to the window that stays valid when this holder is moved:
    // called with true it makes the window if it is not yet made.
    std::function<T*(bool)> zugang() const
    {
        Zustand* zustand = m_zustand.get();
        return [zustand](bool machen) {
            if (!zustand->fenster && machen)
                zustand->fenster = zustand->bauen();
            return zustand->fenster.get();
        };
    }

private:
    struct Zustand
    {
        std::function<std::shared_ptr<T>()> bauen;
        std::shared_ptr<T> fenster;
    };
    std::unique_ptr<Zustand> m_zustand;
};

// The financing plan's window, made when the user first opens it.
// It is then kept until the program ends, apart from Programmfenster, so
// that moving that object leaves it where the main window reaches it.
struct Bedarfsfenster
{
    std::unique_ptr<Finanzierungsplanfenster> Plan; // "Finanzierungsplan", modeless
    // The plan of a file opened before its window was made; the window
    // takes it when it is made.
    Finanzierungsplan Vorrat;
    ~Bedarfsfenster();
};

// The program's windows. The main window is created at start; the others
// when they are first opened or asked for, all of them hidden. Each lives as
// long as this object; the helper windows are destroyed before the main
// window.
struct Programmfenster
{
    Programmfenster();
    Programmfenster(Programmfenster&&) noexcept;
    Programmfenster& operator=(Programmfenster&&) noexcept;
    ~Programmfenster();

    std::unique_ptr<TRechnerForm> RechnerForm;
    BeiBedarf<TInfoForm> InfoForm;
    BeiBedarf<TDF> DF;                     // the report, with its preview
    BeiBedarf<TVorSchauForm> VorSchauForm; // the print preview
    BeiBedarf<TZulageForm> ZulageForm;
    BeiBedarf<Angebotsvergleich> Vergleich; // "Angebotsvergleich", modeless
    std::unique_ptr<Bedarfsfenster> Bedarf;

    // The financing plan; none before the user first opens it (F4).
    Finanzierungsplanfenster* Plan() const;
};

// Sets the application title, style and font, loads Qt's German texts for
// its own dialogs (the print dialog), creates the main window hidden (its
// creation runs the first calculation) and hands it the ways to the helper
// windows, which are made when first needed. The caller shows RechnerForm
// and runs the event loop.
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
