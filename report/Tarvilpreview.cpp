#include "report/Tarvilpreview.h"

#include "ui_Tarvilpreview.h"

#include "engine/Restschuldmodul2.h"
#include "report/Bandbericht.h"
#include "report/Bildlaufleiste.h"
#include "report/Druckmeldung.h"
#include "report/Seitenvorschau.h"
#include "teile/Aussehen.h"
#include "teile/Bildschirmplatz.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A printer, 24 x 24: the paper going in at the top, the body with its
// slot, the printed sheet coming out at the front. Drawn once for a normal
// screen and once at twice the resolution; the icon picks the one that fits.
QPixmap DruckerBild(int massstab)
{
    QPixmap bild(24 * massstab, 24 * massstab);
    bild.setDevicePixelRatio(massstab);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(6, 2, 11, 7); // paper in
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(2, 8, 19, 9); // body
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(2, 17, 19, 3); // base
    p.setPen(QColor(0, 128, 0));
    p.drawPoint(18, 10); // lamp
    p.drawPoint(19, 10);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(5, 14, 13, 8); // sheet out
    p.setPen(QColor(0, 0, 128));
    for (int y = 16; y <= 20; y += 2)
        p.drawLine(7, y, 15, y);
    p.end();
    return bild;
}

QIcon DruckerGlyph()
{
    QIcon icon;
    for (const int massstab : {1, 2})
        icon.addPixmap(DruckerBild(massstab));
    return icon;
}

} // namespace

TVorSchauForm::TVorSchauForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TVorSchauForm>())
{
    m_ui->setupUi(this);
    // What the form cannot hold: the window's frame, the font in pixels
    // (8 points at the design's 96 dots per inch), the painted printer. The
    // frame is fixed, with the system menu and the close box and without a
    // minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Closing the main window ends the program even while the preview is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fensterschrift());
    m_ui->BitBtn1->setIcon(DruckerGlyph());

    // The keys of a page viewer, wherever the focus is in the window: the
    // page keys turn the pages also on the bars, whose own page step would
    // run the wrong way; Escape hides the window as its close box does.
    const auto taste = [this](const QKeySequence& folge, auto wirkung) {
        connect(new QShortcut(folge, this), &QShortcut::activated, this, wirkung);
    };
    taste(QKeySequence(Qt::Key_PageDown), [this] { blaettern(QAbstractSlider::SliderSingleStepAdd); });
    taste(QKeySequence(Qt::Key_PageUp), [this] { blaettern(QAbstractSlider::SliderSingleStepSub); });
    taste(QKeySequence(Qt::ControlModifier | Qt::Key_End),
          [this] { blaettern(QAbstractSlider::SliderToMaximum); });
    taste(QKeySequence(Qt::ControlModifier | Qt::Key_Home),
          [this] { blaettern(QAbstractSlider::SliderToMinimum); });
    taste(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // The schedule to the clipboard: Ctrl+C anywhere in the window, and the
    // page's context menu (the menu key or a right click on the page).
    m_kopieren = new QAction(u"Tilgungsplan &kopieren"_s, this);
    m_kopieren->setObjectName(u"TilgungsplanKopieren"_s);
    m_kopieren->setShortcut(QKeySequence::Copy);
    m_kopieren->setEnabled(false);
    connect(m_kopieren, &QAction::triggered, this, &TVorSchauForm::TilgungsplanKopieren);
    addAction(m_kopieren);
    m_ui->QRPreview1->addAction(m_kopieren);
    m_ui->QRPreview1->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The wheel over the page bar and, with Ctrl, over the whole window.
    for (QObject* o : radziele())
        o->installEventFilter(this);

    connect(m_ui->Seite, &QScrollBar::valueChanged, this, &TVorSchauForm::SeiteChange);
    connect(m_ui->zoom, &QScrollBar::valueChanged, this, &TVorSchauForm::zoomChange);
    connect(m_ui->QRPreview1, &Seitenvorschau::seiteVerfuegbar, this,
            &TVorSchauForm::QRPreview1PageAvailable);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TVorSchauForm::BitBtn1Click);
}

TVorSchauForm::~TVorSchauForm()
{
    // The controls outlive this part of the object; from here on their
    // wheel events go their own way.
    for (QObject* o : radziele())
        o->removeEventFilter(this);
}

QList<QObject*> TVorSchauForm::radziele() const
{
    return {m_ui->Seite, m_ui->zoom, m_ui->QRPreview1->viewport()};
}

void TVorSchauForm::SeitenZeigen(std::shared_ptr<const Seitenspeicher> seiten, const Ausblicktexte& ausblick)
{
    // The run reads the record while it builds these pages: its rows now are
    // the rows they show, whatever the main window calculates later.
    m_tilgungsplan = seiten ? TilgungsplanZeilen(Berechnung, ausblick) : std::vector<Tilgungsplanzeile>{};
    m_kopie = {};
    m_kopieren->setText(u"Tilgungsplan &kopieren"_s);
    m_kopieren->setEnabled(!m_tilgungsplan.empty());
    m_ui->QRPreview1->SeitenspeicherSetzen(std::move(seiten));
    m_ui->Seite->setMinimum(1);
    m_ui->Seite->setValue(1);
    Zeigen();
}

void TVorSchauForm::BerichtsseitenZeigen(std::shared_ptr<const Seitenspeicher> seiten, Seitenkopie kopie)
{
    m_tilgungsplan.clear();
    m_kopie = std::move(kopie);
    m_kopieren->setText(m_kopie.beschriftung);
    m_kopieren->setEnabled(seiten && !m_kopie.text.isEmpty());
    // Pages built before they came here announce nothing more: the page bar
    // takes them at once.
    const int fertig = seiten ? seiten->anzahl() : 0;
    m_ui->QRPreview1->SeitenspeicherSetzen(std::move(seiten));
    m_ui->Seite->setMinimum(1);
    m_ui->Seite->setValue(1);
    // Shown first, so that the page is fitted to the width the window has.
    Zeigen();
    if (fertig > 0)
        QRPreview1PageAvailable(fertig);
}

void TVorSchauForm::Zeigen()
{
    if (!isVisible()) {
        // Maximised at once, so that the pages fit the width the window
        // will have; a window manager maximises it again with its frame.
        AufDenBildschirm(this, FreieFlaeche(this));
        // The keys act on the page first: the arrows scroll it, the page
        // keys turn it; Tab leads on to the bars and "Drucken".
        m_ui->QRPreview1->setFocus(Qt::OtherFocusReason);
        showMaximized();
    }
    raise();
    activateWindow();
}

void TVorSchauForm::resizeEvent(QResizeEvent* event)
{
    // A window narrower than the bar of controls scrolls the bar: it grows
    // by its scroll bar, which would otherwise cover its lower part.
    const int hoehe = m_ui->Panel1->minimumHeight();
    const bool schmal = m_ui->Panel1->minimumSizeHint().width() > event->size().width();
    m_ui->Leiste->setFixedHeight(hoehe +
                                 (schmal ? m_ui->Leiste->horizontalScrollBar()->sizeHint().height() : 0));
    QWidget::resizeEvent(event);
}

void TVorSchauForm::SeiteChange()
{
    m_ui->Label2->setText(u"Seite "_s + QString::number(m_ui->Seite->value()) + u" von "_s +
                          QString::number(m_ui->Seite->maximum()));
    m_ui->QRPreview1->zeigeSeite(m_ui->Seite->value());
}

void TVorSchauForm::zoomChange()
{
    m_ui->QRPreview1->setZoom(m_ui->zoom->value());
}

void TVorSchauForm::QRPreview1PageAvailable(int /*seite*/)
{
    // A position above the new maximum drops to it, which runs SeiteChange.
    m_ui->Seite->setMaximum(m_ui->QRPreview1->seitenzahl());
    m_ui->Label2->setText(u"Seite "_s + QString::number(m_ui->Seite->value()) + u" von "_s +
                          QString::number(m_ui->Seite->maximum()));
    m_ui->QRPreview1->zoomAufBreite();
    // A new position runs zoomChange; the same one leaves the fitted zoom.
    m_ui->zoom->setValue(std::clamp(m_ui->QRPreview1->zoom(), m_ui->zoom->minimum(), m_ui->zoom->maximum()));
    m_ui->Seite->setEnabled(m_ui->Seite->maximum() > m_ui->Seite->minimum());
}

void TVorSchauForm::TilgungsplanKopieren()
{
    if (!m_kopie.text.isEmpty()) {
        auto* daten = new QMimeData;
        daten->setText(m_kopie.text);
        daten->setHtml(m_kopie.html);
        QGuiApplication::clipboard()->setMimeData(daten);
        return;
    }
    if (m_tilgungsplan.empty())
        return;
    auto* daten = new QMimeData;
    daten->setText(QString::fromStdString(TilgungsplanAlsText(m_tilgungsplan)));
    daten->setHtml(QString::fromStdString(TilgungsplanAlsHtml(m_tilgungsplan)));
    QGuiApplication::clipboard()->setMimeData(daten);
}

void TVorSchauForm::blaettern(int action)
{
    m_ui->Seite->triggerAction(QAbstractSlider::SliderAction(action));
}

void TVorSchauForm::zoomen(int action)
{
    m_ui->zoom->triggerAction(QAbstractSlider::SliderAction(action));
}

void TVorSchauForm::keyPressEvent(QKeyEvent* event)
{
    // Keys the control with the focus left unused reach the window here:
    // Home and End on "Drucken" or the page, + and - anywhere (the keypad's
    // too, and with Ctrl as the zoom keys of other programs).
    const Qt::KeyboardModifiers tasten = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool ohneStrg = tasten == Qt::NoModifier;
    if (tasten == Qt::NoModifier || tasten == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
            zoomen(QAbstractSlider::SliderPageStepAdd);
            return;
        case Qt::Key_Minus:
            zoomen(QAbstractSlider::SliderPageStepSub);
            return;
        case Qt::Key_Home:
            if (ohneStrg) {
                blaettern(QAbstractSlider::SliderToMinimum);
                return;
            }
            break;
        case Qt::Key_End:
            if (ohneStrg) {
                blaettern(QAbstractSlider::SliderToMaximum);
                return;
            }
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

int TVorSchauForm::raststufen(const QWheelEvent& rad)
{
    const QPoint winkel = rad.angleDelta();
    int delta = winkel.y() != 0 ? winkel.y() : winkel.x();
    // A device that reports natural scrolling: the hand's direction counts.
    if (rad.inverted())
        delta = -delta;
    m_radRest += delta;
    const int stufen = m_radRest / QWheelEvent::DefaultDeltasPerStep;
    m_radRest -= stufen * QWheelEvent::DefaultDeltasPerStep;
    return stufen;
}

bool TVorSchauForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    const auto* rad = static_cast<QWheelEvent*>(event);
    if (rad->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel zooms: up to the larger page.
        for (int stufen = raststufen(*rad); stufen != 0; stufen += stufen > 0 ? -1 : 1)
            zoomen(stufen > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        return true;
    }
    if (watched == m_ui->Seite) {
        // Down to the next page, as the page itself would scroll.
        for (int stufen = raststufen(*rad); stufen != 0; stufen += stufen > 0 ? -1 : 1)
            blaettern(stufen > 0 ? QAbstractSlider::SliderSingleStepSub
                                 : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TVorSchauForm::Drucken(QPrinter& drucker)
{
    const auto& seiten = m_ui->QRPreview1->seitenspeicher();
    return seiten && SeitenDrucken(drucker, *seiten);
}

void TVorSchauForm::BitBtn1Click()
{
    const auto& seiten = m_ui->QRPreview1->seitenspeicher();
    if (!seiten || seiten->anzahl() == 0)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    // The report's own settings: one copy, one-sided, all pages. A printer
    // would otherwise start from its own defaults, duplex among them.
    drucker.setCopyCount(1);
    drucker.setDuplex(QPrinter::DuplexNone);
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setDocName(m_kopie.dokumentname.isEmpty() ? u"Darlehensverlauf"_s : m_kopie.dokumentname);
    QPrintDialog dialog(&drucker, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, seiten->anzahl());
    if (dialog.exec() == QDialog::Accepted)
        DruckenMitMeldung(this, drucker, *seiten);
}
