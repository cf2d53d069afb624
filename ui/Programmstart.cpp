#include "ui/Programmstart.h"

#include "engine/Angebot.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "teile/Aussehen.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Finanzierungsplanfenster.h"
#include "ui/Info.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

using namespace Qt::StringLiterals;

Bedarfsfenster::~Bedarfsfenster() = default;

Programmfenster::Programmfenster() = default;
Programmfenster::Programmfenster(Programmfenster&&) noexcept = default;
Programmfenster& Programmfenster::operator=(Programmfenster&&) noexcept = default;

Programmfenster::~Programmfenster()
{
    // The helper windows go before the main window that uses them.
    if (RechnerForm) {
        RechnerForm->setHelferfenster({});
        RechnerForm->setPlanzugang({});
    }
    Bedarf.reset();
    Vergleich.reset();
    ZulageForm.reset();
    VorSchauForm.reset();
    DF.reset();
    InfoForm.reset();
    RechnerForm.reset();
}

Finanzierungsplanfenster* Programmfenster::Plan() const
{
    return Bedarf ? Bedarf->Plan.get() : nullptr;
}

Programmfenster ProgrammStarten(QApplication& app)
{
    // The engine's month rows were marked by its own start-up, before any
    // window exists.

    // The program's title. The main window's caption stays "Zinsolt": a
    // display name would be appended to every window's caption.
    QApplication::setApplicationName(u"Zinsolt 3.0"_s);
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setFont(Fensterschrift());

    // Qt's own dialogs in German, once per application.
    const QString uebersetzungName = u"QtDeutsch"_s;
    if (!app.findChild<QTranslator*>(uebersetzungName, Qt::FindDirectChildrenOnly)) {
        auto* uebersetzung = new QTranslator(&app);
        uebersetzung->setObjectName(uebersetzungName);
        if (uebersetzung->load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(uebersetzung);
        else
            delete uebersetzung;
    }

    // The main window, hidden; creating it runs the first calculation. The
    // first frame shows it alone: the other windows are made when first
    // opened or asked for.
    Programmfenster fenster;
    fenster.RechnerForm = std::make_unique<TRechnerForm>();
    fenster.RechnerForm->setObjectName(u"RechnerForm"_s);
    TRechnerForm* rechner = fenster.RechnerForm.get();
    fenster.InfoForm = BeiBedarf<TInfoForm>([] {
        auto info = std::make_shared<TInfoForm>();
        info->setObjectName(u"InfoForm"_s);
        return info;
    });
    fenster.VorSchauForm = BeiBedarf<TVorSchauForm>([] { return std::make_shared<TVorSchauForm>(); });
    fenster.DF = BeiBedarf<TDF>([vorschau = fenster.VorSchauForm.zugang()] {
        auto df = std::make_shared<TDF>();
        df->setVorschau(vorschau(true));
        return df;
    });
    fenster.ZulageForm = BeiBedarf<TZulageForm>([] {
        auto zulage = std::make_shared<TZulageForm>();
        zulage->setObjectName(u"ZulageForm"_s);
        return zulage;
    });
    // The comparison of offers keeps its columns as long as the program runs.
    fenster.Vergleich = BeiBedarf<Angebotsvergleich>([rechner] {
        auto vergleich = std::make_shared<Angebotsvergleich>();
        vergleich->setHauptfenster([rechner] { return rechner->bestaetigtesAngebot(); },
                                   [rechner](const Angebotseingaben& e) { rechner->AngebotEinsetzen(e); });
        // A filled or emptied column is a change of the work in a file.
        QObject::connect(vergleich.get(), &Angebotsvergleich::spaltenGeaendert, rechner,
                         &TRechnerForm::ZustandGeaendert);
        return vergleich;
    });

    Helferfenster helfer;
    helfer.InfoForm = Fensterzugang<TInfoForm>(fenster.InfoForm.zugang());
    helfer.ZulageForm = Fensterzugang<TZulageForm>(fenster.ZulageForm.zugang());
    helfer.DF = Fensterzugang<TDF>(fenster.DF.zugang());
    helfer.VorSchauForm = Fensterzugang<TVorSchauForm>(fenster.VorSchauForm.zugang());
    helfer.Vergleich = Fensterzugang<Angebotsvergleich>(fenster.Vergleich.zugang());
    // The financing plan is made when it is first opened and kept from then on.
    fenster.Bedarf = std::make_unique<Bedarfsfenster>();
    Bedarfsfenster* bedarf = fenster.Bedarf.get();
    auto vorschau = fenster.VorSchauForm.zugang();
    helfer.PlanOeffnen = [bedarf, rechner, vorschau] {
        if (!bedarf->Plan) {
            bedarf->Plan = std::make_unique<Finanzierungsplanfenster>();
            bedarf->Plan->setHauptfenster(
                [rechner] { return rechner->bestaetigtesAngebot(); },
                [rechner] { return rechner->aktuellesAngebot().Eingaben; },
                [rechner](const Angebotseingaben& e) { rechner->AngebotEinsetzen(e); }, rechner);
            bedarf->Plan->setVorschau(vorschau(true));
            bedarf->Plan->setPlan(std::exchange(bedarf->Vorrat, {}));
            // A changed plan is a change of the work in a file.
            QObject::connect(bedarf->Plan.get(), &Finanzierungsplanfenster::planGeaendert, rechner,
                             &TRechnerForm::ZustandGeaendert);
        }
        bedarf->Plan->Zeigen();
    };
    helfer.NebenfensterSchliessen = [vergleich = fenster.Vergleich.zugang(), bedarf] {
        if (Angebotsvergleich* v = vergleich(false))
            v->close();
        if (bedarf->Plan)
            bedarf->Plan->close();
    };
    // A work file reads and writes the plan's parts: those of its window
    // once it is made, until then those kept for it.
    rechner->setPlanzugang({[bedarf] { return bedarf->Plan ? bedarf->Plan->plan() : bedarf->Vorrat; },
                            [bedarf](const Finanzierungsplan& plan) {
                                if (bedarf->Plan)
                                    bedarf->Plan->setPlan(plan);
                                else
                                    bedarf->Vorrat = plan;
                            }});
    fenster.RechnerForm->setHelferfenster(helfer);
    return fenster;
}

Befehlszeile BefehlszeileLesen(const QStringList& argumente)
{
    QCommandLineParser leser;
    leser.setApplicationDescription(u"Zinsolt berechnet Annuitätendarlehen Monat für Monat."_s);
    const QCommandLineOption hilfe({u"h"_s, u"help"_s}, u"Zeigt diese Hilfe."_s);
    leser.addOption(hilfe);
    leser.addPositionalArgument(
        u"DATEI"_s, u"Eine Zinsolt-Datei (*.zinsolt), die beim Start geöffnet wird."_s, u"[DATEI]"_s);
    Befehlszeile zeile;
    const QString aufruf = u"Aufruf: zinsolt [DATEI]\n"_s;
    if (!leser.parse(argumente)) {
        zeile.beenden = true;
        zeile.ergebnis = 1;
        zeile.ausgabe = leser.errorText() + u'\n' + aufruf;
        return zeile;
    }
    if (leser.isSet(hilfe)) {
        zeile.beenden = true;
        zeile.ausgabe = leser.helpText();
        return zeile;
    }
    const QStringList dateien = leser.positionalArguments();
    if (dateien.size() > 1) {
        zeile.beenden = true;
        zeile.ergebnis = 1;
        zeile.ausgabe = u"Zinsolt öffnet eine Datei, nicht mehrere.\n"_s + aufruf;
        return zeile;
    }
    if (!dateien.isEmpty())
        zeile.datei = dateien.constFirst();
    return zeile;
}
