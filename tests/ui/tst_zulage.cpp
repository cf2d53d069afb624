// The subsidy dialog, driven by keyboard and mouse: amounts, enabling rules,
// Enter and Escape, the OK state and the state kept between openings.
#include "Modalwache.h"
#include "Testhilfen.h"
#include "teile/SpinEdit.h"
#include "ui/ehfunit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class ZulageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anfangszustand();
    void betraege_data();
    void betraege();
    void umschaltenBehaeltHaken();
    void kinderGetipptUndBegrenzt();
    void enterUndEscape();
    void ausfuehrenBehaeltZustand();
    void okOhneFoerderungNichtMoeglich();
    void namenFuerBildschirmleser();

private:
    std::unique_ptr<TZulageForm> m_form;

    // The dialog's controls, found by their names.
    QComboBox* objekt() const { return Steuer<QComboBox>(m_form.get(), "ComboBox2"); }
    SpinEdit* kinderFeld() const { return Steuer<SpinEdit>(m_form.get(), "RxSpinEdit1"); }
    QCheckBox* heizungBox() const { return Steuer<QCheckBox>(m_form.get(), "CheckBox1"); }
    QCheckBox* waermeschutzBox() const { return Steuer<QCheckBox>(m_form.get(), "CheckBox2"); }
    QPushButton* ok() const { return Steuer<QPushButton>(m_form.get(), "BitBtn1"); }
    QPushButton* abbrechen() const { return Steuer<QPushButton>(m_form.get(), "BitBtn2"); }
    QString betrag(const char* label) const { return Steuer<QLabel>(m_form.get(), label)->text(); }

    void zeige();
    // The four amounts and the total.
    QStringList anzeige() const;
    // Chooses the kind with the arrow keys (-1: none), then walks on with
    // Enter, typing the children and ticking the boxes where they can be
    // reached.
    void eingeben(int art, const QString& kinder, bool heizung, bool waermeschutz);
    // Runs the dialog modally; `imDialog` acts inside it, and a dialog still
    // open afterwards is closed with Abbrechen.
    bool ausfuehren(const std::function<void()>& imDialog);
};

void ZulageTest::init()
{
    m_form = std::make_unique<TZulageForm>();
}

void ZulageTest::cleanup()
{
    m_form.reset();
}

void ZulageTest::zeige()
{
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

QStringList ZulageTest::anzeige() const
{
    QStringList texte;
    for (const char* name : {"Label8", "Label9", "Label10", "Label14", "Label11"})
        texte << betrag(name);
    return texte;
}

void ZulageTest::eingeben(int art, const QString& kinder, bool heizung, bool waermeschutz)
{
    objekt()->setFocus(Qt::OtherFocusReason);
    for (int i = -1; i < art; ++i)
        QTest::keyClick(objekt(), Qt::Key_Down);
    QCOMPARE(objekt()->currentIndex(), art);
    QTest::keyClick(objekt(), Qt::Key_Return);
    if (kinderFeld()->hasFocus()) {
        QTest::keyClick(kinderFeld(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(kinderFeld(), kinder);
        QTest::keyClick(kinderFeld(), Qt::Key_Return);
    }
    for (auto [box, haken] : {std::pair{heizungBox(), heizung}, std::pair{waermeschutzBox(), waermeschutz}}) {
        if (!box->hasFocus())
            continue;
        if (box->isChecked() != haken)
            QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

bool ZulageTest::ausfuehren(const std::function<void()>& imDialog)
{
    const ErwartetesModalfenster erwartet;
    bool aktiv = false;
    QTimer::singleShot(0, m_form.get(), [this, imDialog, &aktiv] {
        aktiv = QTest::qWaitForWindowActive(m_form.get());
        if (aktiv)
            imDialog();
        if (m_form->isVisible())
            Klicke(abbrechen());
        if (m_form->isVisible())
            m_form->reject();
    });
    const bool ergebnis = m_form->Ausfuehren();
    if (!aktiv)
        qWarning("the dialog did not become active");
    return ergebnis && aktiv;
}

void ZulageTest::anfangszustand()
{
    QCOMPARE(m_form->objectName(), u"ZulageForm"_s);
    QCOMPARE(m_form->windowTitle(), u"staatl.Eigenheimförderungen-Rechner"_s);
    QVERIFY((m_form->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    zeige();
    QCOMPARE(m_form->size(), QSize(366, 150));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->pos(), QPoint(200, 103));

    // Everything as designed until the first change or exit of an input.
    QVERIFY(objekt()->hasFocus());
    QCOMPARE(objekt()->currentIndex(), -1);
    QCOMPARE(kinderFeld()->value(), 0);
    for (QWidget* feld :
         std::initializer_list<QWidget*>{kinderFeld(), heizungBox(), waermeschutzBox(), ok(), abbrechen()})
        QVERIFY2(feld->isEnabled(), qPrintable(feld->objectName()));
    QVERIFY(!heizungBox()->isChecked());
    QVERIFY(!waermeschutzBox()->isChecked());
    QCOMPARE(anzeige(), QStringList(5, QString()));
    QCOMPARE(m_form->Foerderung, 0.0);

    QCOMPARE(BetragWennNichtNull(0.0), QString());
    QCOMPARE(BetragWennNichtNull(20900.0), u"20.900,00 DM"_s);
}

void ZulageTest::betraege_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("kinder");
    QTest::addColumn<bool>("heizung");
    QTest::addColumn<bool>("waermeschutz");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<double>("foerderung");
    QTest::addColumn<QString>("fokusDanach");

    QTest::newRow("new build, 2 children, both bonuses")
        << 0 << u"2"_s << true << true
        << QStringList{u"5.000,00 DM"_s, u"3.000,00 DM"_s, u"500,00 DM"_s, u"400,00 DM"_s, u"8.900,00 DM"_s}
        << 8900.0 << u"BitBtn1"_s;
    QTest::newRow("new build, 10 children, both bonuses")
        << 0 << u"10"_s << true << true
        << QStringList{u"5.000,00 DM"_s, u"15.000,00 DM"_s, u"500,00 DM"_s, u"400,00 DM"_s, u"20.900,00 DM"_s}
        << 20900.0 << u"BitBtn1"_s;
    QTest::newRow("new build, heating only")
        << 0 << u"0"_s << true << false
        << QStringList{u"5.000,00 DM"_s, QString(), u"500,00 DM"_s, QString(), u"5.500,00 DM"_s} << 5500.0
        << u"BitBtn1"_s;
    QTest::newRow("old build, no children")
        << 1 << u"0"_s << false << false
        << QStringList{u"1.500,00 DM"_s, QString(), QString(), QString(), u"1.500,00 DM"_s} << 1500.0
        << u"BitBtn1"_s;
    QTest::newRow("old build, 3 children")
        << 1 << u"3"_s << false << false
        << QStringList{u"1.500,00 DM"_s, u"4.500,00 DM"_s, QString(), QString(), u"6.000,00 DM"_s} << 6000.0
        << u"BitBtn1"_s;
    // Leaving the object box without a kind disables everything but
    // Abbrechen, which then takes the focus.
    QTest::newRow("no kind chosen") << -1 << QString() << false << false << QStringList(5, QString()) << 0.0
                                    << u"BitBtn2"_s;
}

void ZulageTest::betraege()
{
    QFETCH(int, art);
    QFETCH(QString, kinder);
    QFETCH(bool, heizung);
    QFETCH(bool, waermeschutz);
    QFETCH(QStringList, texte);
    QFETCH(double, foerderung);
    QFETCH(QString, fokusDanach);

    zeige();
    eingeben(art, kinder, heizung, waermeschutz);

    QCOMPARE(anzeige(), texte);
    QCOMPARE(m_form->Foerderung, foerderung);
    QCOMPARE(ok()->isEnabled(), foerderung > 0.0);
    QCOMPARE(kinderFeld()->isEnabled(), art >= 0);
    QCOMPARE(heizungBox()->isEnabled(), art == 0);
    QCOMPARE(waermeschutzBox()->isEnabled(), art == 0);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), fokusDanach);
    // Enter in the inputs never closed the dialog.
    QVERIFY(m_form->isVisible());
}

void ZulageTest::umschaltenBehaeltHaken()
{
    zeige();
    eingeben(0, u"1"_s, true, true);
    QCOMPARE(betrag("Label11"), u"7.400,00 DM"_s);

    objekt()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(objekt(), Qt::Key_Down);
    QCOMPARE(objekt()->currentText(), u"Altbau"_s);
    QVERIFY(!heizungBox()->isEnabled());
    QVERIFY(!waermeschutzBox()->isEnabled());
    QVERIFY(heizungBox()->isChecked());
    QVERIFY(waermeschutzBox()->isChecked());
    QCOMPARE(anzeige(),
             (QStringList{u"1.500,00 DM"_s, u"1.500,00 DM"_s, QString(), QString(), u"3.000,00 DM"_s}));

    QTest::keyClick(objekt(), Qt::Key_Up);
    QVERIFY(heizungBox()->isEnabled());
    QCOMPARE(anzeige(), (QStringList{u"5.000,00 DM"_s, u"1.500,00 DM"_s, u"500,00 DM"_s, u"400,00 DM"_s,
                                     u"7.400,00 DM"_s}));
}

void ZulageTest::kinderGetipptUndBegrenzt()
{
    zeige();
    eingeben(0, u"0"_s, false, false);
    SpinEdit* kinder = kinderFeld();
    kinder->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kinder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(kinder, u"15"_s);
    // The amounts follow the typed number while the field is edited; the
    // field's value stays within its bounds.
    QCOMPARE(kinder->text(), u"15"_s);
    QCOMPARE(kinder->value(), 10);
    QCOMPARE(betrag("Label9"), u"22.500,00 DM"_s);
    QCOMPARE(betrag("Label11"), u"27.500,00 DM"_s);
    QVERIFY(m_form->isVisible());

    QTest::keyClick(kinder, Qt::Key_Tab);
    QCOMPARE(kinder->text(), u"10"_s);
    QCOMPARE(betrag("Label9"), u"15.000,00 DM"_s);
    QCOMPARE(betrag("Label11"), u"20.000,00 DM"_s);

    // An entry that is no number counts as no children.
    kinder->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kinder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(kinder, u"-"_s);
    QCOMPARE(betrag("Label9"), QString());
    QCOMPARE(betrag("Label11"), u"5.000,00 DM"_s);
}

void ZulageTest::enterUndEscape()
{
    zeige();
    const auto fokus = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };

    // Escape in the first control wraps round to the last button.
    QTest::keyClick(objekt(), Qt::Key_Escape);
    QCOMPARE(fokus(), u"BitBtn2"_s);
    QVERIFY(m_form->isVisible());

    // With an old build, Enter in the children field skips the disabled
    // boxes.
    eingeben(1, u"2"_s, false, false);
    QCOMPARE(fokus(), u"BitBtn1"_s);
    kinderFeld()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kinderFeld(), Qt::Key_Return);
    QCOMPARE(fokus(), u"BitBtn1"_s);
    kinderFeld()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kinderFeld(), Qt::Key_Escape);
    QCOMPARE(fokus(), u"ComboBox2"_s);

    // With a new build Escape walks back through the boxes.
    QTest::keyClick(objekt(), Qt::Key_Up);
    waermeschutzBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(waermeschutzBox(), Qt::Key_Escape);
    QCOMPARE(fokus(), u"CheckBox1"_s);
    QTest::keyClick(heizungBox(), Qt::Key_Escape);
    QCOMPARE(fokus(), u"RxSpinEdit1"_s);
    QTest::keyClick(kinderFeld(), Qt::Key_Return);
    QTest::keyClick(heizungBox(), Qt::Key_Return);
    QCOMPARE(fokus(), u"CheckBox2"_s);
    QTest::keyClick(waermeschutzBox(), Qt::Key_Return);
    QCOMPARE(fokus(), u"BitBtn1"_s);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->result(), int(QDialog::Rejected));
}

void ZulageTest::ausfuehrenBehaeltZustand()
{
    bool fokusImObjekt = false;
    QVERIFY(ausfuehren([&] {
        fokusImObjekt = objekt()->hasFocus();
        eingeben(0, u"2"_s, true, true);
        Klicke(ok());
    }));
    QVERIFY(fokusImObjekt);
    QCOMPARE(m_form->Foerderung, 8900.0);

    // The next opening shows the dialog as it was left; Abbrechen and the
    // close box answer false and leave the total as it is.
    QStringList gesehen;
    fokusImObjekt = false;
    QVERIFY(!ausfuehren([&] {
        fokusImObjekt = objekt()->hasFocus();
        gesehen = anzeige();
        QVERIFY(heizungBox()->isChecked());
        QCOMPARE(kinderFeld()->value(), 2);
        Klicke(abbrechen());
    }));
    QVERIFY(fokusImObjekt);
    QCOMPARE(gesehen, (QStringList{u"5.000,00 DM"_s, u"3.000,00 DM"_s, u"500,00 DM"_s, u"400,00 DM"_s,
                                   u"8.900,00 DM"_s}));
    QCOMPARE(m_form->Foerderung, 8900.0);

    QVERIFY(!ausfuehren([&] { m_form->close(); }));
    QCOMPARE(m_form->Foerderung, 8900.0);

    // Pressing OK by keyboard confirms as well.
    QVERIFY(ausfuehren([&] {
        ok()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok(), Qt::Key_Space);
    }));
}

void ZulageTest::okOhneFoerderungNichtMoeglich()
{
    // At the first opening OK is still enabled as designed; clicking it
    // leaves the object box first, which finds no subsidy and disables OK
    // before the click lands.
    bool offen = false;
    QVERIFY(!ausfuehren([&] {
        Klicke(ok());
        offen = m_form->isVisible();
    }));
    QVERIFY(offen);
    QVERIFY(!ok()->isEnabled());
    QCOMPARE(m_form->Foerderung, 0.0);
}

void ZulageTest::namenFuerBildschirmleser()
{
    // A screen reader names the object box and the children field by their
    // captions, also with a kind chosen (not by the item "Neubau").
    zeige();
    QComboBox* liste = objekt();
    SpinEdit* kinder = kinderFeld();
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(name(liste), u"Objekt"_s);
    QCOMPARE(name(kinder), u"Kinder"_s);
    liste->setCurrentIndex(0);

    // Each amount is read after its caption and names it.
    m_form->ZulageBerechnen();
    const std::pair<const char*, QString> betraege[] = {{"Label8", u"LabelGrundbetrag"_s},
                                                        {"Label9", u"LabelKinderzulage"_s},
                                                        {"Label10", u"LabelOekozulage1"_s},
                                                        {"Label14", u"LabelOekozulage2"_s},
                                                        {"Label11", u"LabelFoerderung"_s}};
    for (const auto& [wert, beschriftung] : betraege) {
        const QString fehler =
            BeschriftungGeprueft(Steuer<QWidget>(m_form.get(), "TafelOben"), wert, {beschriftung});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
    QCOMPARE(name(liste), u"Objekt"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(liste)->text(QAccessible::Value), u"Neubau"_s);
    // The chosen kind is read as the box's text and as its list's selected item.
    QCOMPARE(AuswahlAlsText(liste), u"Neubau"_s);
    QCOMPARE(AusgewaehlteEintraege(liste), QStringList{u"Neubau"_s});
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(AuswahlAlsText(liste), u"Altbau"_s);
    QCOMPARE(AusgewaehlteEintraege(liste), QStringList{u"Altbau"_s});
    liste->setCurrentIndex(0);
    // Each caption is the buddy of its control.
    for (QWidget* feld : std::initializer_list<QWidget*>{liste, kinder}) {
        bool gefunden = false;
        for (QLabel* label : m_form->findChildren<QLabel*>())
            gefunden = gefunden || (label->buddy() == feld && label->text() == name(feld));
        QVERIFY2(gefunden, qPrintable(feld->objectName()));
    }
}

QTEST_MAIN(ZulageTest)
#include "tst_zulage.moc"
