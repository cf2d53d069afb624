// The value label of the windows' forms.
#pragma once

#include <QLabel>
#include <QString>

class QWidget;

// A value label: right-aligned in the box the design gives it. A text wider
// than that box never loses its leading digits: the box grows to the left,
// its right edge, row and height staying as designed, and returns to the
// designed width once the text fits again.
//
// For screen readers its name is its text alone: an empty value says
// nothing (a plain label would borrow the title of its group box). Its
// captions are the labels whose buddy it is; they are announced as its
// labels, and from its first showing on a reader meets each of them right
// before it.
class Wertfeld : public QLabel
{
    Q_OBJECT

public:
    explicit Wertfeld(QWidget* eltern);

    // Sets the text and fits the box to it.
    void setText(const QString& text);
    void clear();

    // The designed box; a later move or resize of the label keeps its width
    // as the least width.
    void setEntwurf(int links, int oben, int breite, int hoehe);

protected:
    // A text set through the plain label interface is fitted at its paint.
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* ereignis) override;

private:
    void anpassen();
    // The text surely fits the designed width, judged without laying it out.
    bool passtGewiss() const;

    int m_entwurfsBreite = 0;
};
