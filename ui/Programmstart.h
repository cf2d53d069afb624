// The program's start sequence, shared by the executable, the tests and the
// start benchmark, so that a test sees the very windows a user sees.
#pragma once

#include <functional>
#include <memory>

class Angebotsvergleich;
class QApplication;
class TDF;
class TInfoForm;
class TRechnerForm;
class TVorSchauForm;
class TZulageForm;

// A window of the program made when it is first needed: get() and ->
// make it then, hidden. It lives until reset() or the end of its holder.
template <class T> class Bedarfsfenster
{
public:
    Bedarfsfenster() = default;
    explicit Bedarfsfenster(std::function<std::shared_ptr<T>()> bauen)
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

    // A way to the window that stays valid when this holder is moved.
    std::function<T*()> zugang() const
    {
        Zustand* zustand = m_zustand.get();
        return [zustand] {
            if (!zustand->fenster)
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
    Bedarfsfenster<TInfoForm> InfoForm;
    Bedarfsfenster<TDF> DF;                     // the report, with its preview
    Bedarfsfenster<TVorSchauForm> VorSchauForm; // the print preview
    Bedarfsfenster<TZulageForm> ZulageForm;
    Bedarfsfenster<Angebotsvergleich> Vergleich; // "Angebotsvergleich", modeless
};

// Sets the application title, style and font, loads Qt's German texts for
// its own dialogs (the print dialog), creates the main window hidden (its
// creation runs the first calculation) and hands it the ways to the helper
// windows, which are made when first needed. The caller shows RechnerForm
// and runs the event loop.
[[nodiscard]] Programmfenster ProgrammStarten(QApplication& app);
