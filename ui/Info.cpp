#include "ui/Info.h"

#include "ui_Info.h"

#include "teile/Aussehen.h"
#include "teile/Bildschirmplatz.h"

#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

// The bevels of the 16-colour look: white light, grey shadow.
QPalette Palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Farbe::Silber);
    palette.setColor(QPalette::Button, Farbe::Silber);
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, Farbe::Silber);
    palette.setColor(QPalette::Mid, QColor(128, 128, 128));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(rolle, QColor(0, 0, 0));
    return palette;
}

// The button's picture: a green tick on a transparent ground.
QIcon HakenGlyph()
{
    QImage bild(16, 16, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QPen(Farbe::Gruen, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(12, 4)}));
    p.end();
    return QIcon(QPixmap::fromImage(bild));
}

} // namespace

TInfoForm::TInfoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::TInfoForm>())
{
    // The picture lives in the window library's resources.
    Q_INIT_RESOURCE(Info);
    m_ui->setupUi(this);

    // What the form cannot hold: the fonts in pixels (8 and 11 points at the
    // design's 96 dots per inch), the 16-colour palette, the painted tick.
    setFont(Fensterschrift());
    setPalette(Palette());
    QFont serif(u"Liberation Serif"_s);
    serif.setPixelSize(15);
    m_ui->Label12->setFont(serif);
    m_ui->BitBtn1->setIcon(HakenGlyph());
    // The picture centred with the odd pixel to the right and below, so that
    // its edge shows around the information panel on every side (the style's
    // own centring lies a pixel off); a form holds no contents margins.
    QLabel* bild = m_ui->Image2;
    bild->setContentsMargins((bild->width() - bild->pixmap().width()) / 2,
                             (bild->height() - bild->pixmap().height()) / 2, 0, 0);

    // The bevels take no mouse clicks, so they reach the controls they frame.
    for (QFrame* kante : {m_ui->Panel1Innen, m_ui->Bevel1, m_ui->Bevel2, m_ui->Bevel3})
        kante->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The information panel over the picture, hidden until the picture is
    // clicked; the key I shows it and takes it away as well, for the
    // keyboard, where the picture takes no focus.
    m_ui->Panel3->hide();
    connect(new QShortcut(QKeySequence(Qt::Key_I), this), &QShortcut::activated, this, [this] {
        if (m_ui->Panel3->isVisible())
            Panel3Click();
        else
            Image2Click();
    });

    for (QWidget* w : klickbare())
        w->installEventFilter(this);
}

TInfoForm::~TInfoForm()
{
    // The controls outlive this part of the object; from here on they report
    // no clicks.
    for (QWidget* w : klickbare())
        w->removeEventFilter(this);
}

QList<QWidget*> TInfoForm::klickbare() const
{
    return {m_ui->Image2, m_ui->Panel3, m_ui->Label3, m_ui->Label1};
}

void TInfoForm::Anzeigen()
{
    exec();
}

void TInfoForm::Image2Click()
{
    m_ui->Panel3->show();
}

void TInfoForm::Panel3Click()
{
    m_ui->Panel3->hide();
}

void TInfoForm::showEvent(QShowEvent* event)
{
    // Centred on the screen each time it is opened; it has no frame to be
    // moved by.
    if (!event->spontaneous())
        BildschirmMitte(this);
    QDialog::showEvent(event);
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click: the left button released over the control it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        const auto* w = static_cast<QWidget*>(watched);
        if (maus->button() == Qt::LeftButton && w->rect().contains(maus->position().toPoint())) {
            if (watched == m_ui->Image2)
                Image2Click();
            else
                Panel3Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
