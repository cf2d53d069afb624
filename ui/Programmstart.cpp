#include "ui/Programmstart.h"

#include "teile/Aussehen.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>
#include <QFont>

using namespace Qt::StringLiterals;

Programmfenster ProgrammStarten(QApplication& app)
{
    // The engine's month rows were marked by its own start-up, before any
    // window exists.

    // The program's title. The main window's caption stays "Zinsolt": a
    // display name would be appended to every window's caption.
    app.setApplicationName(u"Zinsolt 3.0"_s);
    app.setStyle(u"Fusion"_s);
    app.setFont(Fensterschrift());

    // The windows, hidden, in their fixed order; each lives until the
    // program ends. Creating the main window runs the first calculation.
    Programmfenster fenster;
    fenster.RechnerForm = new TRechnerForm;
    fenster.RechnerForm->setObjectName(u"RechnerForm"_s);
    fenster.ZulageForm = new TZulageForm;
    fenster.ZulageForm->setObjectName(u"ZulageForm"_s);
    fenster.RechnerForm->setZulageForm(fenster.ZulageForm);
    return fenster;
}
