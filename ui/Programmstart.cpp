#include "ui/Programmstart.h"

#include "teile/Aussehen.h"
#include "ui/Info.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>

using namespace Qt::StringLiterals;

Programmfenster::Programmfenster() = default;
Programmfenster::Programmfenster(Programmfenster&&) noexcept = default;
Programmfenster& Programmfenster::operator=(Programmfenster&&) noexcept = default;

Programmfenster::~Programmfenster()
{
    // The helper windows go before the main window that uses them.
    if (RechnerForm)
        RechnerForm->setHelferfenster({});
    ZulageForm.reset();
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
    Q_UNUSED(app);

    // The windows, hidden, in their fixed order. Creating the main window
    // runs the first calculation.
    Programmfenster fenster;
    fenster.RechnerForm = std::make_unique<TRechnerForm>();
    fenster.RechnerForm->setObjectName(u"RechnerForm"_s);
    fenster.InfoForm = std::make_unique<TInfoForm>();
    fenster.InfoForm->setObjectName(u"InfoForm"_s);
    fenster.ZulageForm = std::make_unique<TZulageForm>();
    fenster.ZulageForm->setObjectName(u"ZulageForm"_s);

    Helferfenster helfer;
    helfer.InfoForm = fenster.InfoForm.get();
    helfer.ZulageForm = fenster.ZulageForm.get();
    fenster.RechnerForm->setHelferfenster(helfer);
    return fenster;
}
