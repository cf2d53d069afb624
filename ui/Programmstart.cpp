#include "ui/Programmstart.h"

#include "engine/Angebot.h"
#include "report/TarvilDrucken.h"
#include "report/Tarvilpreview.h"
#include "teile/Aussehen.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Info.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

Programmfenster::Programmfenster() = default;
Programmfenster::Programmfenster(Programmfenster&&) noexcept = default;
Programmfenster& Programmfenster::operator=(Programmfenster&&) noexcept = default;

Programmfenster::~Programmfenster()
{
    // The helper windows go before the main window that uses them.
    if (RechnerForm)
        RechnerForm->setHelferfenster({});
    Vergleich.reset();
    ZulageForm.reset();
    VorSchauForm.reset();
    DF.reset();
    InfoForm.reset();
    RechnerForm.reset();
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
    fenster.InfoForm = Bedarfsfenster<TInfoForm>([] {
        auto info = std::make_shared<TInfoForm>();
        info->setObjectName(u"InfoForm"_s);
        return info;
    });
    fenster.VorSchauForm = Bedarfsfenster<TVorSchauForm>([] { return std::make_shared<TVorSchauForm>(); });
    fenster.DF = Bedarfsfenster<TDF>([vorschau = fenster.VorSchauForm.zugang()] {
        auto df = std::make_shared<TDF>();
        df->setVorschau(vorschau());
        return df;
    });
    fenster.ZulageForm = Bedarfsfenster<TZulageForm>([] {
        auto zulage = std::make_shared<TZulageForm>();
        zulage->setObjectName(u"ZulageForm"_s);
        return zulage;
    });
    // The comparison of offers keeps its columns as long as the program runs.
    fenster.Vergleich = Bedarfsfenster<Angebotsvergleich>([rechner] {
        auto vergleich = std::make_shared<Angebotsvergleich>();
        vergleich->setHauptfenster([rechner] { return rechner->bestaetigtesAngebot(); },
                                   [rechner](const Angebotseingaben& e) { rechner->AngebotEinsetzen(e); });
        return vergleich;
    });

    Helferfenster helfer;
    helfer.InfoForm = Fensterzugang<TInfoForm>(fenster.InfoForm.zugang());
    helfer.ZulageForm = Fensterzugang<TZulageForm>(fenster.ZulageForm.zugang());
    helfer.DF = Fensterzugang<TDF>(fenster.DF.zugang());
    helfer.VorSchauForm = Fensterzugang<TVorSchauForm>(fenster.VorSchauForm.zugang());
    helfer.Vergleich = Fensterzugang<Angebotsvergleich>(fenster.Vergleich.zugang());
    fenster.RechnerForm->setHelferfenster(helfer);
    return fenster;
}
