// Where a top-level window goes on its screen.
//
// Every window of the program opens on the screen's free area (the screen
// less the panels and docks of the desktop, QScreen::availableGeometry): it
// keeps the place it asks for where that place fits, and otherwise moves
// just far enough to lie on the free area. A window larger than the free
// area is made as small as the free area, as far as its minimum size lets
// it; a window whose content is of a fixed size sets that content up in a
// scroll area (RollbarerInhalt), so that it can shrink and shows scroll bars
// where it needs them.
//
// All places and sizes are in the window's own (device-independent) pixels.
// The outer rectangle of a window is its frame, as the window system draws
// it. The placing functions make the window system's window where it does
// not exist yet, so that its frame is known where the platform draws it; a
// window manager may add its frame only after showing, and until then the
// frame is the window itself. Call them when the window is about to be
// shown (in showEvent or just before show()), not in the constructor, so
// that the screen is the one the window will open on.
//
// How the windows use them:
//   a dialog with a designed place (move(200, 103) in its constructor):
//       AufDenBildschirm(this) in its showEvent;
//   a window centred at its first opening:  BildschirmMitte(this);
//   a window beside the main window:         NebenFenster(this, hauptfenster);
//   a form of fixed size that must scroll:   m_ui->setupUi(RollbarerInhalt(this));
//                                            RollbarenInhaltAnpassen(this);
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The outer rectangle `rahmen` moved and cut so that it lies on `frei`:
// unchanged where it fits; moved by the least distance otherwise; as wide
// or as high as `frei` where it is wider or higher, at its left or top
// edge. A pure function of both rectangles.
QRect PlatzImFreien(const QRect& rahmen, const QRect& frei);

// The free area of the screen the window is on (or will open on); an empty
// rectangle when there is no screen.
QRect FreieFlaeche(const QWidget* fenster);

// Puts the window with its frame on the free area of its screen, its inner
// part (the widget's own geometry, without the frame) asked for at
// `gewuenscht`: the designed place and size where they fit, otherwise moved
// and, where the window is larger than the free area, resized to fit
// (never below its minimum size; a fixed-size window keeps its size and
// shows its top left part). Returns the inner geometry the window got.
QRect AufDenBildschirm(QWidget* fenster, const QRect& gewuenscht);

// The same for the window's present place (pos(), where its frame goes)
// and size: a window the user has moved, or one placed in its constructor,
// stays where it is when it lies on the free area and is moved onto it
// otherwise.
QRect AufDenBildschirm(QWidget* fenster);

// Centres the window, at `groesse` (its present size when not given), on
// the free area of its screen; where it is larger, as AufDenBildschirm.
QRect BildschirmMitte(QWidget* fenster, const QSize& groesse = QSize());

// Places the window, at `groesse` (its present size when not given),
// beside `nachbar` where the free area has room for it: to the right of the
// neighbour's frame, else to its left, else below, else above, each time
// aligned with the neighbour's top or left edge and kept on the free area
// along that edge. Where no side has room, it goes to the place on the
// free area that covers the least of the neighbour (each side's place moved
// onto the free area); where every such place lies wholly over the
// neighbour, it is centred on the free area (BildschirmMitte). Returns the
// inner geometry the window got.
QRect NebenFenster(QWidget* fenster, const QWidget* nachbar, const QSize& groesse = QSize());

// Fills the window with a frameless scroll area and returns the widget
// inside it, on which the window's form is set up (`m_ui->setupUi(inhalt)`)
// in place of the window. The content keeps the size of its form; the
// window starts at that size (and grows no larger), and when it is made
// smaller the scroll bars appear. The window takes over the form's title;
// the content's object name is "Inhalt".
QWidget* RollbarerInhalt(QWidget* fenster);

// After the form is set up in the content of RollbarerInhalt: the window's
// size and largest size follow the content's size, the window title its
// title. Call it once after setupUi.
void RollbarenInhaltAnpassen(QWidget* fenster);
