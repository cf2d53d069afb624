// The about box: a small borderless window with a picture, the program's
// name and an "Okay !" button. A click on the picture lays an information
// panel over it; a click on that panel takes it away again, and the key I
// does either. The one instance
// is created hidden at program start; whether the panel shows is kept
// between openings. Its controls and their places are in Info.ui.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TInfoForm;
}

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

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls that a click reaches: the picture, the panel and its lines.
    QList<QWidget*> klickbare() const;

    std::unique_ptr<Ui::TInfoForm> m_ui;
};
