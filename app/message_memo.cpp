#include "app/message_memo.h"

#include <QAccessible>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace zorvik {
namespace {

// Two rows of the message font fill the 37-pixel box, so the margin stays thin.
constexpr qreal TextMargin = 1;

}  // namespace

MessageMemo::MessageMemo(QWidget* parent) : QTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  document()->setDocumentMargin(TextMargin);
  showLines();
}

void MessageMemo::setLines(const QString& first, const QString& second) {
  if (first == lines_[0] && second == lines_[1]) return;
  lines_ = {first, second};
  showLines();
  setAccessibleName(first + QLatin1Char('\n') + second);
}

// The new lines were named while the memo was hidden, which a screen reader
// lets pass; it speaks up for an object that is on show.
void MessageMemo::showEvent(QShowEvent* event) {
  QTextEdit::showEvent(event);
  QAccessibleEvent appeared(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&appeared);
}

void MessageMemo::showLines() {
  setPlainText(lines_[0] + QLatin1Char('\n') + lines_[1]);
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centred);
}

}  // namespace zorvik
