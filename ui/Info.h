// The about box: a small borderless window with a picture, the program's
// name and an "Okay !" button. A click on the picture lays an information
// panel over it; a click on that panel takes it away again. The one instance
// is created hidden at program start; whether the panel shows is kept
// between openings.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TInfoForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TInfoForm)

public:
    explicit TInfoForm(QWidget* parent = nullptr);
    ~TInfoForm() override;

    // Shows the box modally and returns when it is closed.
    void Anzeigen();

    // Shows the information panel over the picture.
    void Image2Click();
    // Takes the information panel away.
    void Panel3Click();

    QFrame* Panel1 = nullptr; // holds every other control
    QFrame* Bevel1 = nullptr; // frames the picture
    QFrame* Bevel2 = nullptr; // frames the name
    QFrame* Bevel3 = nullptr; // frames the button
    QLabel* Image2 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
