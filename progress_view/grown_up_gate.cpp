/*
 * Puts a question with two factors before a grown-ups' window and lets it open only on a right
 * answer. A wrong one shows a notice and brings another question, with no limit on tries.
 * grownUpMayOpen() is the way in: it skips the dialog when the lock setting is off.
 */
#include "progress_view/grown_up_gate.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "settings/grown_ups_lock_setting.h"
#include "text/progress_texts.h"

namespace zorvik {

GrownUpGate::GrownUpGate(Language language, std::mt19937 random, QWidget* parent)
    : QDialog(parent), language_(language), random_(random) {
  const auto textOf = [language](ProgressText key) {
    return QString::fromStdString(progressText(key, language));
  };
  setWindowTitle(textOf(ProgressText::LockTitle));
  auto* page = new QVBoxLayout(this);
  wrong_ = new QLabel(textOf(ProgressText::LockWrong), this);
  wrong_->hide();
  page->addWidget(wrong_);
  questionLabel_ = new QLabel(this);
  page->addWidget(questionLabel_);
  answer_ = new QLineEdit(this);
  questionLabel_->setBuddy(answer_);
  page->addWidget(answer_);
  auto* buttons = new QDialogButtonBox(this);
  open_ = buttons->addButton(textOf(ProgressText::LockOpen), QDialogButtonBox::AcceptRole);
  buttons->addButton(textOf(ProgressText::Cancel), QDialogButtonBox::RejectRole);
  open_->setDefault(true);
  page->addWidget(buttons);
  // Leads to check() and not straight to accept(), which would close the dialog whatever was
  // typed.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { check(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Comes last, as ask() writes to the label and the answer field made above.
  ask();
}

void GrownUpGate::ask() {
  question_ = drawGrownUpQuestion(random_);
  questionLabel_->setText(
      QString::fromStdString(progressText(ProgressText::LockQuestion, language_))
          .arg(question_.factorA)
          .arg(question_.factorB));
  answer_->clear();
  answer_->setFocus();
}

void GrownUpGate::check() {
  if (isRightAnswer(question_, answer_->text().toStdString())) {
    accept();
    return;
  }
  // Nothing hides the notice again, so it stays up through the questions that follow.
  wrong_->show();
  ask();
}

bool grownUpMayOpen(Language language) {
  if (!grownUpsLockSetting()) return true;
  GrownUpGate gate(language, std::mt19937(std::random_device()()));
  // Waits until the dialog closes; cancelling it gives false.
  return gate.exec() == QDialog::Accepted;
}

}  // namespace zorvik
