#pragma once

// The keyboard focus ring of the cells, Next/Return and the question: a thick
// two-coloured frame, dark outside and bright inside, so it stands out on the
// white face of a cell and on the blue of the question alike. It shows only
// while the child plays by keyboard; a mouse player never sees it.

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace zorvik {

// True while the keyboard moves the focus: from a key press in the window to
// the next mouse press.
bool keyboardInUse(const QWidget& widget);
void setKeyboardInUse(QWidget& window, bool inUse);

// Draws the ring just inside the rectangle when the widget has the focus and
// the keyboard is in use. The bands are whole device pixels wide, so the ring
// stays sharp at every screen scale.
void paintFocusRing(QPainter& painter, const QWidget& widget, const QRect& rect);

}  // namespace zorvik
