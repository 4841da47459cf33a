#pragma once

// The parent's window: every fact of the tables at a glance, the player's
// time limit, the facts that need practice most and a practice round on them,
// practice per day over the last four weeks, the export for a spreadsheet, a
// copy for the teacher and the class folder it may go to, and a way to forget
// the record; the children of the record, each shown in turn, added, renamed,
// given a picture and the answers kept without a name, or removed; and the
// grown-ups' lock. A window of its own; the game's window knows nothing of
// it. It follows the record while the game plays beside it.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progress_view/class_folder_line.h"
#include "progress_view/fact_grid.h"
#include "progress_view/player_picture_dialog.h"
#include "progress_view/practice_chart.h"
#include "progress_view/time_limit_choice.h"
#include "record/progress_record.h"
#include "text/progress_texts.h"

namespace zorvik {

class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the record's player, named above the grid unless it is the
  // default, empty one.
  ProgressWindow(std::unique_ptr<ProgressRecord> record, Language language,
                 QWidget* parent = nullptr);

  // How often the window looks whether the game has written to the record.
  static constexpr int FollowIntervalMs = 1000;

  // Reads the record afresh and shows it, as of `nowMs` (UTC milliseconds).
  void reload(std::int64_t nowMs);

  // Asked before the record is forgotten; true to go on. A dialog by default.
  std::function<bool()> confirmForget;
  // Where the export goes, `suggested` the file name offered; empty to give
  // up. A file dialog by default, in the folder saved into last.
  std::function<QString(const QString& suggested)> chooseExportFile;
  // Where the copy for the teacher goes, `suggested` the file name offered;
  // empty to give up. A file dialog by default, in the folder saved into last.
  std::function<QString(const QString& suggested)> chooseCopyFile;
  // Asked before the copy goes over `file`, which holds a copy of another
  // record; true to go on. A question by default, Cancel its default button.
  std::function<bool(const QString& file)> confirmReplaceCopy;
  // The class folder to open in a window of its own; empty to give up. A
  // folder dialog by default.
  std::function<QString()> chooseClassFolder;
  // Tells the parent what went wrong, under a title. A warning box by default.
  std::function<void(const QString& title, const QString& text)> showProblem;
  // Opens the parent's window on their own pictures; the button shows only when set.
  std::function<void()> openPictures;
  // Starts the game with these arguments, as a process of its own; false when
  // it could not be started. This program itself by default.
  std::function<bool(const QStringList& arguments)> startGame;
  // The time in UTC milliseconds when the window follows the record; the
  // system's clock by default.
  std::function<std::int64_t()> now;

  // A child's name, under a title, `current` offered to change; nothing to
  // give up. A line to type in by default.
  std::function<std::optional<QString>(const QString& title, const QString& current)> askName;
  // The child's new picture; nothing to give up. The pack's pictures and the
  // parent's own file by default, shown through pictureImage.
  std::function<std::optional<PlayerPicture>(const QString& name, const PlayerPicture& current)>
      choosePicture;
  PlayerPictureImage pictureImage = [](const PlayerPicture&, QSize) { return QImage(); };
  // Asked before the child and their answers go; true to go on. A question
  // by default, Cancel its default button.
  std::function<bool(const QString& name)> confirmRemove;
  // Writes the grown-ups' lock, on or off; the reason when it cannot be
  // written. The account's settings file by default.
  std::function<std::optional<std::string>(bool on)> setLock;

  // The parts, for the tests.
  const FactGrid& grid() const { return *grid_; }
  const QLabel& emptyNote() const { return *emptyNote_; }
  const QLabel& needsPractice() const { return *needsPractice_; }
  const PracticeChart& chart() const { return *chart_; }
  TimeLimitChoice& timeLimit() { return *timeLimit_; }
  QPushButton& practiseButton() { return *practiseButton_; }
  QPushButton& exportButton() { return *exportButton_; }
  QPushButton& forgetButton() { return *forgetButton_; }
  QPushButton& picturesButton() { return *picturesButton_; }
  QPushButton& saveCopyButton() { return *saveCopyButton_; }
  QPushButton& openClassButton() { return *openClassButton_; }
  const QLabel& savedNote() const { return *savedNote_; }
  ClassFolderLine& classFolderLine() { return *classFolderLine_; }
  QComboBox& playerChooser() { return *playerChooser_; }
  QPushButton& addChildButton() { return *addChild_; }
  QPushButton& renameChildButton() { return *renameChild_; }
  QPushButton& childPictureButton() { return *childPicture_; }
  QPushButton& giveNamelessButton() { return *giveNameless_; }
  QPushButton& removeChildButton() { return *removeChild_; }
  QCheckBox& lockSwitch() { return *lock_; }
  const QLabel& playerHeading() const { return *playerHeading_; }

 private:
  void followRecord();
  // Every part as for an empty record, and why the record cannot be read.
  void showUnreadable(const QString& reason);
  void setTimeLimit(std::int64_t limitMs);
  void practiseNow();
  void exportToFile();
  void forget();
  void saveCopy();
  void openClass();
  // Says where `file` went, and keeps its folder for the next dialog.
  void showSaved(const QString& file);
  QString textOf(ProgressText key) const;

  // The children's row, in progress_window_players.cpp.
  QLayout* makePlayersRow();
  void showPlayers();
  void showPlayer(const QString& name);
  void addChild();
  void renameChild();
  void changeChildPicture();
  void giveNamelessAnswers();
  void removeChild();
  // Says why a change to the children was not made; a refused name in the
  // window's language, `name` as the grown-up typed it.
  void showRefusedChange(const QString& title, const std::exception& error, const QString& name);
  void switchLock(bool on);

  std::unique_ptr<ProgressRecord> record_;
  std::string player_;
  Language language_;
  std::int64_t shownAtMs_ = 0;
  FactGrid* grid_;
  TimeLimitChoice* timeLimit_;
  QLabel* emptyNote_;
  QLabel* needsPractice_;
  QPushButton* practiseButton_;
  PracticeChart* chart_;
  QPushButton* exportButton_;
  QPushButton* forgetButton_;
  QPushButton* picturesButton_;
  QPushButton* saveCopyButton_;
  QPushButton* openClassButton_;
  QLabel* savedNote_;
  ClassFolderLine* classFolderLine_;
  QLabel* playerHeading_;
  QComboBox* playerChooser_;
  QPushButton* addChild_;
  QPushButton* renameChild_;
  QPushButton* childPicture_;
  QPushButton* giveNameless_;
  QPushButton* removeChild_;
  QCheckBox* lock_;
};

}  // namespace zorvik
