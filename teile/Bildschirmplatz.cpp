#include "teile/Bildschirmplatz.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The width of the frame around the window on each side. The window
// system's window is made first where it does not exist yet (show() would
// make it next), so that a platform that draws the frame itself reports it.
// A window manager may add its frame only once the window is shown; until
// then the frame is the window itself.
QMargins Rahmenrand(QWidget* fenster)
{
    if (!fenster->testAttribute(Qt::WA_WState_Created))
        fenster->winId();
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

const QScreen* BildschirmBei(const QWidget* fenster, const QPoint& punkt)
{
    if (const QScreen* dort = QGuiApplication::screenAt(punkt))
        return dort;
    if (const QScreen* eigener = fenster->screen())
        return eigener;
    return QGuiApplication::primaryScreen();
}

QRect FreiBei(const QWidget* fenster, const QPoint& punkt)
{
    const QScreen* bildschirm = BildschirmBei(fenster, punkt);
    return bildschirm ? bildschirm->availableGeometry() : QRect();
}

QSize GroesseOder(const QWidget* fenster, const QSize& groesse)
{
    return groesse.isValid() ? groesse : fenster->size();
}

} // namespace

QRect PlatzImFreien(const QRect& rahmen, const QRect& frei)
{
    QRect platz = rahmen;
    platz.setWidth(std::min(platz.width(), frei.width()));
    platz.setHeight(std::min(platz.height(), frei.height()));
    platz.moveLeft(std::clamp(platz.left(), frei.left(), frei.right() - platz.width() + 1));
    platz.moveTop(std::clamp(platz.top(), frei.top(), frei.bottom() - platz.height() + 1));
    return platz;
}

QRect FreieFlaeche(const QWidget* fenster)
{
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect();
}

QRect AufDenBildschirm(QWidget* fenster, const QRect& gewuenscht)
{
    const QMargins rand = Rahmenrand(fenster);
    const QRect aussen = gewuenscht.marginsAdded(rand);
    const QRect frei = FreiBei(fenster, aussen.center());
    const QRect platz = frei.isEmpty() ? aussen : PlatzImFreien(aussen, frei);
    const QSize innen = platz.marginsRemoved(rand)
                            .size()
                            .expandedTo(fenster->minimumSize())
                            .boundedTo(fenster->maximumSize());
    fenster->resize(innen);
    // A window's position is the one of its frame.
    fenster->move(platz.topLeft());
    return {platz.topLeft() + QPoint(rand.left(), rand.top()), innen};
}

QRect AufDenBildschirm(QWidget* fenster)
{
    // pos() is where the frame goes: a window moved before it was shown
    // takes the frame to that place once the frame is known, while its
    // geometry() until then still stands for the inner part.
    const QMargins rand = Rahmenrand(fenster);
    return AufDenBildschirm(fenster,
                            QRect(fenster->pos() + QPoint(rand.left(), rand.top()), fenster->size()));
}

QRect BildschirmMitte(QWidget* fenster, const QSize& groesse)
{
    const QSize innen = GroesseOder(fenster, groesse);
    const QMargins rand = Rahmenrand(fenster);
    const QSize aussen = innen.grownBy(rand);
    const QRect frei = FreieFlaeche(fenster);
    const QPoint ecke =
        frei.topLeft() + QPoint((frei.width() - aussen.width()) / 2, (frei.height() - aussen.height()) / 2);
    return AufDenBildschirm(fenster, QRect(ecke + QPoint(rand.left(), rand.top()), innen));
}

QRect NebenFenster(QWidget* fenster, const QWidget* nachbar, const QSize& groesse)
{
    const QSize innen = GroesseOder(fenster, groesse);
    const QMargins rand = Rahmenrand(fenster);
    const QSize aussen = innen.grownBy(rand);
    const QRect neben = nachbar->frameGeometry();
    const QRect frei = FreiBei(nachbar, neben.center());
    // Right, left, below, above: the first side whose strip of the free
    // area takes the whole width (or height) of the window.
    const std::array<QRect, 4> seiten = {
        QRect(QPoint(neben.right() + 1, neben.top()), aussen),
        QRect(QPoint(neben.left() - aussen.width(), neben.top()), aussen),
        QRect(QPoint(neben.left(), neben.bottom() + 1), aussen),
        QRect(QPoint(neben.left(), neben.top() - aussen.height()), aussen),
    };
    for (size_t i = 0; i < seiten.size(); ++i) {
        const QRect& seite = seiten[i];
        const bool waagrecht = i < 2;
        const bool passt = waagrecht ? seite.left() >= frei.left() && seite.right() <= frei.right()
                                     : seite.top() >= frei.top() && seite.bottom() <= frei.bottom();
        if (passt && !frei.isEmpty())
            return AufDenBildschirm(fenster, seite.marginsRemoved(rand));
    }
    // No side has room: each side's place moved onto the free area, the one
    // that covers the least of the neighbour (the first of equal ones).
    // Where every place covers the window's whole area of the neighbour,
    // centred on the free area.
    const auto verdeckt = [&neben](const QRect& r) {
        const QRect schnitt = r.intersected(neben);
        return qint64{schnitt.width()} * schnitt.height();
    };
    QRect bester;
    qint64 wenigster = qint64{aussen.width()} * aussen.height();
    for (const QRect& seite : seiten) {
        const QRect platz = PlatzImFreien(seite, frei);
        if (const qint64 v = verdeckt(platz); v < wenigster) {
            wenigster = v;
            bester = platz;
        }
    }
    if (!bester.isNull() && !frei.isEmpty())
        return AufDenBildschirm(fenster, bester.marginsRemoved(rand));
    return BildschirmMitte(fenster, innen);
}

QWidget* RollbarerInhalt(QWidget* fenster)
{
    auto* flaeche = new QScrollArea(fenster);
    flaeche->setObjectName(u"Rollbereich"_s);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    // The Tab key passes it by; it scrolls to the control that takes the focus.
    flaeche->setFocusPolicy(Qt::NoFocus);
    auto* inhalt = new QWidget;
    inhalt->setObjectName(u"Inhalt"_s);
    flaeche->setWidget(inhalt);
    auto* spalte = new QVBoxLayout(fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(flaeche);
    return inhalt;
}

void RollbarenInhaltAnpassen(QWidget* fenster)
{
    auto* flaeche = fenster->findChild<QScrollArea*>(u"Rollbereich"_s, Qt::FindDirectChildrenOnly);
    if (!flaeche || !flaeche->widget())
        return;
    QWidget* inhalt = flaeche->widget();
    const QSize hinweis = inhalt->sizeHint();
    const QSize groesse = hinweis.isValid() ? hinweis.expandedTo(inhalt->minimumSize()) : inhalt->size();
    fenster->setMaximumSize(groesse);
    fenster->resize(groesse);
    fenster->setWindowTitle(inhalt->windowTitle());
}
