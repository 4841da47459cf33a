#pragma once

// The class folder this account's copies for the teacher go to, as a line of
// the parent's window: the folder, or that there is none, with a button for a
// grown-up to choose another and one to clear it. A folder the setting
// refuses is said with the reason, and the one in force stays.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

#include "text/progress_texts.h"

namespace zorvik {

class ClassFolderLine : public QWidget {
  Q_OBJECT

 public:
  explicit ClassFolderLine(Language language, QWidget* parent = nullptr);

  // The folder to set, `current` the one set now (empty: none); empty to
  // give up. A folder dialog by default.
  std::function<QString(const QString& current)> chooseFolder;
  // Tells why a folder was refused, under a title. A warning box by default.
  std::function<void(const QString& title, const QString& text)> showProblem;

  // Reads the setting afresh and shows it.
  void showSetting();

  // The parts, for the tests.
  const QLabel& folderText() const { return *folderText_; }
  QPushButton& changeButton() { return *changeButton_; }
  QPushButton& clearButton() { return *clearButton_; }

 private:
  void setFolder(const QString& folder);
  QString textOf(ProgressText key) const;

  Language language_;
  QString shown_;
  QLabel* folderText_;
  QPushButton* changeButton_;
  QPushButton* clearButton_;
};

}  // namespace zorvik
