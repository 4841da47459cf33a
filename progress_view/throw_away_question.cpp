/*
 * Builds a modal box with two buttons, waits for the answer and gives true only for a press of the
 * go-ahead button.
 */
#include "progress_view/throw_away_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace zorvik {

bool askBeforeThrowingAway(QWidget* parent, const ThrowAwayQuestion& asked) {
  QMessageBox box(QMessageBox::Question, asked.title, asked.question, QMessageBox::NoButton,
                  parent);
  QPushButton* goAhead = box.addButton(asked.goAhead, QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(asked.cancel, QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // Closing the window counts as the escape button, so it gives false too.
  return box.clickedButton() == goAhead;
}

}  // namespace zorvik
