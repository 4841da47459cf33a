#include "widgets/message_memo.h"

#include <QAccessible>

namespace zorvik {

MessageMemo::MessageMemo(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  // Text the keyboard could select would draw a blinking cursor with the focus.
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::StrongFocus);
}

void MessageMemo::setLines(const QString& first, const QString& second) {
  if (first == lines_[0] && second == lines_[1]) return;
  lines_ = {first, second};
  setText(first + QLatin1Char('\n') + second);
  setAccessibleName(text());
}

// The new lines were named while the memo was hidden, which a screen reader
// lets pass; it speaks up for an object that is on show.
void MessageMemo::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  QAccessibleEvent appeared(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&appeared);
}

}  // namespace zorvik
