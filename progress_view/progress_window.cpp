/*
 * Builds the parent's window and keeps it in step with one player's record. The constructor lays
 * out the parts, sets the default questions and dialogs and connects the buttons; reload reads the
 * record and fills the parts. A timer calls followRecord, which reloads as of now() when the
 * record has changed on disk. Changing the time limit and forgetting reload as of shownAtMs_, the
 * time of the last reload. Questions, file choices and messages go through replaceable functions,
 * whose defaults use this window and so must not outlive it.
 */
#include "progress_view/progress_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "exports/copy_file_name.h"
#include "exports/copy_target.h"
#include "exports/progress_csv.h"
#include "learning/local_day.h"
#include "learning/practice_round.h"
#include "progress_view/class_window.h"
#include "progress_view/close_keys.h"
#include "progress_view/fact_state_legend.h"
#include "progress_view/practice_launch.h"
#include "progress_view/save_dialog_folder.h"
#include "progress_view/throw_away_question.h"
#include "progress_view/unknown_player_note.h"
#include "settings/grown_ups_lock_setting.h"
#include "text/pictures_texts.h"
#include "user_folders/whole_file.h"

namespace zorvik {
namespace {

constexpr std::size_t PracticeListLength = 5;

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// "Anna-progress.csv"; "progress.csv" for the player without a name.
QString exportFileName(const std::string& player) {
  // Tested after cleaning, so a name of which safeFileNamePart leaves nothing also gives
  // progress.csv.
  const std::string name = safeFileNamePart(player);
  return QString::fromStdString(name.empty() ? "progress.csv" : name + "-progress.csv");
}

}  // namespace

// The record must not be null, as its player is read at once. The parameter has been moved from by
// then, so the member is read instead; this needs record_ declared before player_ in the class,
// since members are initialised in that order.
ProgressWindow::ProgressWindow(std::unique_ptr<ProgressRecord> record, Language language,
                               QWidget* parent)
    : QWidget(parent), record_(std::move(record)), player_(record_->player()), language_(language) {
  setWindowTitle(textOf(ProgressText::WindowTitle));
  auto* page = new QVBoxLayout(this);
  page->addLayout(makePlayersRow());
  playerHeading_ = heading(QString(), this);
  page->addWidget(playerHeading_);
  emptyNote_ = new QLabel(this);
  emptyNote_->setWordWrap(true);
  page->addWidget(emptyNote_);

  grid_ = new FactGrid(language, this);
  page->addWidget(grid_, 0, Qt::AlignHCenter);
  page->addWidget(factStateLegend(language, this));

  // The limit beside the states it decides: "right but slow" is over it.
  auto* limit = new QHBoxLayout;
  auto* limitLabel = new QLabel(textOf(ProgressText::TimeLimitLabel), this);
  timeLimit_ = new TimeLimitChoice(language, this);
  limitLabel->setBuddy(timeLimit_);
  limit->addWidget(limitLabel);
  limit->addWidget(timeLimit_);
  limit->addStretch();
  page->addLayout(limit);

  auto* practice = new QHBoxLayout;
  practice->addWidget(heading(textOf(ProgressText::NeedsPracticeHeading), this));
  practice->addStretch();
  practiseButton_ = new QPushButton(textOf(ProgressText::PractiseNowButton), this);
  practice->addWidget(practiseButton_);
  page->addLayout(practice);
  needsPractice_ = new QLabel(this);
  needsPractice_->setWordWrap(true);
  page->addWidget(needsPractice_);

  page->addWidget(heading(textOf(ProgressText::PracticePerDayHeading), this));
  chart_ = new PracticeChart(language, this);
  page->addWidget(chart_);

  auto* buttons = new QHBoxLayout;
  exportButton_ = new QPushButton(textOf(ProgressText::ExportButton), this);
  forgetButton_ = new QPushButton(textOf(ProgressText::ForgetButton), this);
  picturesButton_ = new QPushButton(
      QString::fromStdString(picturesText(PicturesText::OpenButton, language)), this);
  saveCopyButton_ = new QPushButton(textOf(ProgressText::SaveCopyButton), this);
  openClassButton_ = new QPushButton(textOf(ProgressText::OpenClassButton), this);
  buttons->addWidget(exportButton_);
  buttons->addWidget(saveCopyButton_);
  buttons->addWidget(openClassButton_);
  buttons->addWidget(picturesButton_);
  buttons->addStretch();
  buttons->addWidget(forgetButton_);
  page->addLayout(buttons);
  savedNote_ = new QLabel(this);
  savedNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  savedNote_->hide();
  page->addWidget(savedNote_);
  classFolderLine_ = new ClassFolderLine(language, this);
  page->addWidget(classFolderLine_);
  lock_ = new QCheckBox(textOf(ProgressText::LockSwitch), this);
  // Set before toggled is connected below, so showing the stored state does not call switchLock.
  lock_->setChecked(grownUpsLockSetting());
  page->addWidget(lock_);
  // The window keeps to the layout's size hint: it grows and shrinks as notes come and go, and
  // cannot be resized by hand.
  page->setSizeConstraint(QLayout::SetFixedSize);

  // player_ is read when the question is asked, not when this is set, so the question names the
  // player held at that moment.
  confirmForget = [this] {
    return askBeforeThrowingAway(
        this,
        {textOf(ProgressText::ForgetButton),
         player_.empty()
             ? textOf(ProgressText::ForgetQuestion)
             : textOf(ProgressText::ForgetPlayerQuestion).arg(QString::fromStdString(player_)),
         textOf(ProgressText::ForgetGoAhead), textOf(ProgressText::Cancel)});
  };
  chooseExportFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, textOf(ProgressText::ExportTitle),
                                        QDir(saveDialogFolder()).filePath(suggested),
                                        QStringLiteral("CSV (*.csv)"));
  };
  // Going over a copy of this record makes it new, and going over another's
  // is asked by confirmReplaceCopy, so the dialog asks nothing of its own.
  chooseCopyFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(
        this, textOf(ProgressText::SaveCopyTitle), QDir(saveDialogFolder()).filePath(suggested),
        QStringLiteral("Zorvik (*.sqlite)"), nullptr, QFileDialog::DontConfirmOverwrite);
  };
  confirmReplaceCopy = [this](const QString& file) {
    return askBeforeThrowingAway(
        this, {textOf(ProgressText::SaveCopyTitle),
               textOf(ProgressText::ReplaceCopyQuestion).arg(QDir::toNativeSeparators(file)),
               textOf(ProgressText::ReplaceButton), textOf(ProgressText::Cancel)});
  };
  chooseClassFolder = [this] {
    return QFileDialog::getExistingDirectory(this, textOf(ProgressText::OpenClassButton));
  };
  showProblem = [this](const QString& title, const QString& text) {
    QMessageBox::warning(this, title, text);
  };
  startGame = startThisProgram;
  setLock = setGrownUpsLockSetting;
  closeOnGrownUpKeys(*this);
  now = [] { return QDateTime::currentMSecsSinceEpoch(); };
  connect(timeLimit_, &TimeLimitChoice::chosen, this,
          [this](std::int64_t limitMs) { setTimeLimit(limitMs); });
  connect(practiseButton_, &QPushButton::clicked, this, [this] { practiseNow(); });
  connect(exportButton_, &QPushButton::clicked, this, [this] { exportToFile(); });
  connect(forgetButton_, &QPushButton::clicked, this, [this] { forget(); });
  connect(picturesButton_, &QPushButton::clicked, this, [this] {
    // Calling an empty function would throw, and the constructor gives this one no default.
    if (openPictures) openPictures();
  });
  connect(saveCopyButton_, &QPushButton::clicked, this, [this] { saveCopy(); });
  connect(lock_, &QCheckBox::toggled, this, [this](bool on) { switchLock(on); });
  connect(openClassButton_, &QPushButton::clicked, this, [this] { openClass(); });

  // Looking costs a file's status and one pragma, and takes no lock the game
  // would wait for.
  auto* follow = new QTimer(this);
  connect(follow, &QTimer::timeout, this, [this] { followRecord(); });
  follow->start(FollowIntervalMs);
}

QString ProgressWindow::textOf(ProgressText key) const {
  return QString::fromStdString(progressText(key, language_));
}

// Facts, reviews, limit and days are read into locals first and shown only when all reads have
// succeeded, so a read that fails halfway does not mix old and new values; showUnreadable then
// blanks those parts together.
void ProgressWindow::reload(std::int64_t nowMs) {
  shownAtMs_ = nowMs;
  picturesButton_->setVisible(static_cast<bool>(openPictures));
  showPlayers();
  std::vector<FactSummary> facts;
  std::vector<FactReview> reviews;
  std::int64_t limitMs = DefaultTimeLimitMs;
  std::vector<DayCount> days;
  std::vector<std::string> players;
  const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
  try {
    facts = record_->facts();
    reviews = record_->reviews();
    limitMs = record_->timeLimitMs();
    // Today is one of the chart's 28 days, so the span starts 27 days back: on 1 March when today
    // is 28 March. It is counted in dates, since a day with a clock change is not 24 hours long.
    days = record_->answersPerDay(
        today.addDays(1 - PracticeChart::Days).startOfDay().toMSecsSinceEpoch(), nowMs);
    players = record_->players();
  } catch (const std::exception& error) {
    showUnreadable(QString::fromUtf8(error.what()));
    return;
  }

  grid_->showFacts(facts, reviews, limitMs);
  timeLimit_->showLimit(limitMs);
  // showUnreadable switches these off, so a successful read has to switch them on again.
  timeLimit_->setEnabled(true);
  exportButton_->setEnabled(true);
  const bool empty = std::all_of(facts.begin(), facts.end(),
                                 [](const FactSummary& fact) { return fact.answers == 0; });
  const QString unknownPlayer = unknownPlayerNote(player_, players, language_);
  // The text is set either way but shows only while there are no answers; the note on an unknown
  // player goes before the plain one.
  emptyNote_->setText(unknownPlayer.isEmpty() ? textOf(ProgressText::EmptyRecord) : unknownPlayer);
  emptyNote_->setVisible(empty);
  forgetButton_->setEnabled(!empty);

  QStringList practice;
  for (const FactReview& fact :
       factsNeedingPractice(reviews, localDayNumber(nowMs), limitMs, PracticeListLength)) {
    // Without a wrong first try there is no count to give, so the slow wording takes just the two
    // factors; otherwise 2 wrong of 7 tries fills in both numbers.
    const int wrong = wrongFirstTries(fact);
    practice
        << (wrong == 0
                ? textOf(ProgressText::NeedsPracticeSlowItem).arg(fact.factorA).arg(fact.factorB)
                : textOf(ProgressText::NeedsPracticeItem)
                      .arg(fact.factorA)
                      .arg(fact.factorB)
                      .arg(wrong)
                      .arg(fact.tries));
  }
  needsPractice_->setText(practice.isEmpty() ? textOf(ProgressText::NothingNeedsPractice)
                                             : practice.join(QLatin1Char('\n')));
  // Hidden for an empty record, where saying that nothing needs practice would mislead.
  needsPractice_->setVisible(!empty);
  practiseButton_->setEnabled(!practice.isEmpty());

  std::vector<std::int64_t> perDay(static_cast<std::size_t>(PracticeChart::Days), 0);
  for (const DayCount& day : days) {
    // Today is 0 days back and lands at index 27; 27 days back lands at index 0. The test keeps
    // other dates from indexing outside the vector, and += adds up entries that fall on one date.
    const qint64 back = QDateTime::fromMSecsSinceEpoch(day.dayStartMs).date().daysTo(today);
    if (back >= 0 && back < PracticeChart::Days) {
      perDay[static_cast<std::size_t>(PracticeChart::Days - 1 - back)] += day.answers;
    }
  }
  chart_->showDays(std::move(perDay), today);
}

// Also reached from followRecord, which passes no time, so the chart keeps the dates of the last
// reload.
void ProgressWindow::showUnreadable(const QString& reason) {
  emptyNote_->setText(textOf(ProgressText::CannotRead).arg(reason));
  emptyNote_->setVisible(true);
  grid_->showFacts(unaskedFacts(), unaskedReviews(), DefaultTimeLimitMs);
  needsPractice_->setVisible(false);
  chart_->showDays(std::vector<std::int64_t>(static_cast<std::size_t>(PracticeChart::Days), 0),
                   QDateTime::fromMSecsSinceEpoch(shownAtMs_).date());
  for (QWidget* part :
       std::initializer_list<QWidget*>{timeLimit_, practiseButton_, exportButton_, forgetButton_}) {
    part->setEnabled(false);
  }
}

void ProgressWindow::followRecord() {
  // Without a change nothing is redrawn. Errors are caught here because the timer calls this, and
  // an exception must not pass through Qt's event loop.
  try {
    if (!record_->changedOnDisk()) return;
  } catch (const std::exception& error) {
    showUnreadable(QString::fromUtf8(error.what()));
    return;
  }
  // Takes the current time, so that a new day moves the chart on.
  reload(now());
}

void ProgressWindow::setTimeLimit(std::int64_t limitMs) {
  try {
    record_->setTimeLimitMs(limitMs);
  } catch (const std::exception& error) {
    showProblem(textOf(ProgressText::WindowTitle),
                textOf(ProgressText::CannotSaveTimeLimit).arg(QString::fromUtf8(error.what())));
  }
  // Done after a failure too: the chooser then goes back to the limit the record holds.
  reload(shownAtMs_);
}

void ProgressWindow::practiseNow() {
  if (!startGame(practiceArguments(player_, language_))) {
    showProblem(textOf(ProgressText::PractiseNowButton), textOf(ProgressText::CannotStartPractice));
  }
}

void ProgressWindow::exportToFile() {
  const QString file = chooseExportFile(exportFileName(player_));
  if (file.isEmpty()) return;
  std::string csv;
  try {
    // The whole text is made before the file is touched, so a record that cannot be read leaves an
    // older export as it was.
    csv = progressCsv(record_->facts(), record_->reviews(), record_->timeLimitMs());
  } catch (const std::exception& error) {
    showProblem(textOf(ProgressText::ExportTitle),
                textOf(ProgressText::CannotRead).arg(QString::fromUtf8(error.what())));
    return;
  }
  // An error code tests true when it holds an error. Its message is read in the system's own
  // encoding, unlike the exceptions' texts, which are read as UTF-8.
  if (const std::error_code failure = writeWholeFile(file.toStdString(), csv)) {
    showProblem(
        textOf(ProgressText::ExportTitle),
        textOf(ProgressText::ExportFailed).arg(file, QString::fromLocal8Bit(failure.message())));
    return;
  }
  showSaved(file);
}

void ProgressWindow::forget() {
  if (!confirmForget()) return;
  try {
    record_->forget();
  } catch (const std::exception& error) {
    showProblem(textOf(ProgressText::ForgetButton),
                textOf(ProgressText::CannotRead).arg(QString::fromUtf8(error.what())));
  }
  // Done after a failure too, so the window shows what the record still holds.
  reload(shownAtMs_);
}

void ProgressWindow::saveCopy() {
  std::optional<std::string> id;
  try {
    // Asked before the copy is made: a record from before ids gets its id
    // here, and the copy carries it.
    id = record_->recordId();
  } catch (const std::exception& error) {
    showProblem(textOf(ProgressText::SaveCopyTitle),
                textOf(ProgressText::CannotRead).arg(QString::fromUtf8(error.what())));
    return;
  }
  const QString file =
      chooseCopyFile(QString::fromStdString(copyFileName(player_, id.value_or(""))));
  if (file.isEmpty()) return;
  // The question comes only for another record's copy; a no ends here, before the copy is written.
  if (holdsAnotherRecordsCopy(file.toStdString(), id) && !confirmReplaceCopy(file)) return;
  try {
    // system_error derives from std::exception, so its handler must come first. Its error code is
    // told as a failure to save the file; other exceptions are told as a record that cannot be
    // read.
    record_->saveCopy(file.toStdString(), ProgressRecord::CopyOf::ThisPlayer);
  } catch (const std::system_error& error) {
    showProblem(textOf(ProgressText::SaveCopyTitle),
                textOf(ProgressText::ExportFailed)
                    .arg(file, QString::fromLocal8Bit(error.code().message())));
    return;
  } catch (const std::exception& error) {
    showProblem(textOf(ProgressText::SaveCopyTitle),
                textOf(ProgressText::CannotRead).arg(QString::fromUtf8(error.what())));
    return;
  }
  showSaved(file);
}

// Called only after the file is written, so a choice given up or a failed save does not change the
// folder offered next.
void ProgressWindow::showSaved(const QString& file) {
  rememberSaveDialogFolder(file);
  savedNote_->setText(textOf(ProgressText::SavedTo).arg(QDir::toNativeSeparators(file)));
  savedNote_->show();
}

void ProgressWindow::openClass() {
  const QString folder = chooseClassFolder();
  if (folder.isEmpty()) return;
  // Made without a parent, so it does not go when this window does. Nothing here keeps the
  // pointer; WA_DeleteOnClose is what frees the window.
  auto* window = new ClassWindow(language_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->load(folder.toStdString());
  window->show();
}

}  // namespace zorvik
