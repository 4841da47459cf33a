/*
 * Adds to QLabel a caption that can resize its label, a text colour kept in the palette, and mouse
 * signals. A click takes two events: a left press sets pressed_, and the next left release clears
 * it and emits clicked() if it lands inside the label.
 */
#include "widgets/game_label.h"

#include <QMouseEvent>
#include <QPalette>

namespace zorvik {

GameLabel::GameLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {}

void GameLabel::setCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  // The top-left corner stays put, so a longer caption moves only the right and bottom edges.
  if (sizing_ == Sizing::ToCaption) adjustSize();
}

QColor GameLabel::textColor() const { return palette().color(QPalette::WindowText); }

void GameLabel::setTextColor(const QColor& color) {
  if (color == textColor()) return;
  QPalette colored = palette();
  colored.setColor(QPalette::WindowText, color);
  setPalette(colored);
}

void GameLabel::makeLink() {
  link_ = true;
  setCursor(Qt::PointingHandCursor);
}

void GameLabel::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

void GameLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void GameLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  // A release outside the label ends the press without a click.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace zorvik
