#pragma once

// The question a grown-up answers before the grown-ups' windows open while
// the lock is on. A wrong answer says so and asks another product; Cancel or
// Escape gives up.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <random>

#include "grown_ups_lock/grown_up_question.h"
#include "text/text_table.h"

namespace zorvik {

class GrownUpGate : public QDialog {
  Q_OBJECT

 public:
  GrownUpGate(Language language, std::mt19937 random, QWidget* parent = nullptr);

  const GrownUpQuestion& question() const { return question_; }
  QLineEdit& answer() { return *answer_; }
  QPushButton& openButton() { return *open_; }
  const QLabel& wrongNote() const { return *wrong_; }
  const QLabel& questionLabel() const { return *questionLabel_; }

 private:
  void ask();
  void check();

  Language language_;
  std::mt19937 random_;
  GrownUpQuestion question_;
  QLabel* wrong_;
  QLabel* questionLabel_;
  QLineEdit* answer_;
  QPushButton* open_;
};

// True when the windows may open: the lock is off, or a grown-up answered.
bool grownUpMayOpen(Language language);

}  // namespace zorvik
