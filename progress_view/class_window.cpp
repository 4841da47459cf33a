/*
 * Shows a class folder as a sortable table of children above two grids of facts, and keeps it in
 * step with the folder. load() starts a thread that runs follow(), which reads the folder through
 * read_ and then polls its stamp for changes. That thread touches no widget: readOnce() queues
 * progress, the finished record or an error to the window's thread, where showClass() or
 * showFolderProblem() takes over. shown_ holds the children last read, and each name cell keeps
 * its child's index there, so the two stay linked however the table is sorted.
 */
#include "progress_view/class_window.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "class_record/folder_stamp.h"
#include "learning/local_day.h"
#include "learning/practice_round.h"
#include "player_picker/name_order.h"
#include "progress_view/close_keys.h"
#include "progress_view/fact_state_legend.h"

namespace zorvik {
namespace {

constexpr std::size_t FactsNeededMostPerChild = 3;
// Two grids side by side under the table leave it room for a few rows on a
// screen of 1366 x 768.
constexpr int GridCellSize = 36;

QLabel* heading(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

QLabel* key(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// A grid in its column of `grids`: its heading above it and the key to its
// numbers below it, all as wide as the grid, so that grids side by side line
// up whatever their headings' lengths.
void placeGrid(QGridLayout* grids, int column, QLabel* title, FactGrid* grid, QLabel* gridKey) {
  // The width comes from the grid's size hint, so the grid must already hold its cells. Capping
  // the labels at it makes long texts wrap instead of widening the column.
  const int width = grid->sizeHint().width();
  title->setMaximumWidth(width);
  // Headings sit at the bottom of their row: if one wraps to two lines and its neighbour needs
  // one, both still end right above their grids.
  title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  gridKey->setMaximumWidth(width);
  gridKey->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grids->addWidget(title, 0, column);
  grids->addWidget(grid, 1, column);
  grids->addWidget(gridKey, 2, column);
}

QTableWidgetItem* textItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Leaving out ItemIsEditable keeps a double click from opening an editor in the cell.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// A child's name, which sorts by the alphabet of the window's language.
class NameItem : public QTableWidgetItem {
 public:
  NameItem(const QString& name, NameOrder order)
      : QTableWidgetItem(name), order_(std::move(order)) {
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  // The table sorts a column by comparing its items with this operator; without the override,
  // names would follow Qt's own text order.
  bool operator<(const QTableWidgetItem& other) const override {
    return order_(text(), other.text());
  }

 private:
  NameOrder order_;
};

// A text that may be cut short at the column's edge, whole on hover.
QTableWidgetItem* longTextItem(const QString& text) {
  QTableWidgetItem* item = textItem(text);
  item->setToolTip(text);
  return item;
}

// A number that sorts as a number.
QTableWidgetItem* numberItem(qint64 number) {
  auto* item = textItem(QString());
  // Stored as a qint64 and not as text, so that items compare by value: 9 sorts before 10, where
  // the texts would put "10" first.
  item->setData(Qt::DisplayRole, number);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QString practiceText(const ClassChild& child, std::int64_t today) {
  QStringList practice;
  for (const FactReview& fact :
       factsNeedingPractice(child.reviews, today, child.timeLimitMs, FactsNeededMostPerChild)) {
    practice << QStringLiteral("%1 × %2").arg(fact.factorA).arg(fact.factorB);
  }
  return practice.join(QStringLiteral(", "));
}

QString machinesText(const ClassChild& child) {
  QStringList machines;
  for (const std::string& record : child.records) machines << QString::fromStdString(record);
  return machines.join(QStringLiteral(", "));
}

}  // namespace

ClassWindow::ClassWindow(Language language, QWidget* parent, ClassReader read)
    : QWidget(parent), language_(language), read_(std::move(read)) {
  setWindowTitle(textOf(ClassText::WindowTitle));
  closeOnGrownUpKeys(*this);
  auto* page = new QVBoxLayout(this);
  heading_ = heading(this);
  page->addWidget(heading_);
  progress_ = new QProgressBar(this);
  progress_->setVisible(false);
  page->addWidget(progress_);
  problems_ = new QLabel(this);
  problems_->setWordWrap(true);
  problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  problems_->setVisible(false);
  page->addWidget(problems_);

  auto* split = new QSplitter(Qt::Vertical, this);
  children_ = new QTableWidget(0, ColumnCount, split);
  children_->setHorizontalHeaderLabels(
      {textOf(ClassText::ChildColumn), textOf(ClassText::KnownColumn),
       textOf(ClassText::AnswersColumn), textOf(ClassText::LastPlayedColumn),
       textOf(ClassText::NeedsPracticeColumn), textOf(ClassText::MachinesColumn)});
  children_->horizontalHeaderItem(MachinesColumn)
      ->setToolTip(textOf(ClassText::MachinesColumnDetails));
  children_->horizontalHeader()->setStretchLastSection(true);
  // The indicator is set before sorting is switched on, because setSortingEnabled(true) sorts at
  // once by the column and order the header shows.
  children_->horizontalHeader()->setSortIndicator(ChildColumn, Qt::AscendingOrder);
  children_->setSortingEnabled(true);
  children_->verticalHeader()->setVisible(false);
  // Rows as tight as their text, for as many children in view as can be.
  children_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  children_->setSelectionBehavior(QAbstractItemView::SelectRows);
  children_->setSelectionMode(QAbstractItemView::SingleSelection);
  split->addWidget(children_);

  auto* grids = new QWidget(split);
  auto* sideBySide = new QGridLayout(grids);
  sideBySide->setContentsMargins(0, 0, 0, 0);
  QLabel* classHeading = heading(grids);
  classHeading->setText(textOf(ClassText::ClassGridHeading));
  classGrid_ = new FactGrid(language, grids, GridCellSize);
  placeGrid(sideBySide, 0, classHeading, classGrid_, key(textOf(ClassText::ClassGridKey), grids));
  childHeading_ = heading(grids);
  childGrid_ = new FactGrid(language, grids, GridCellSize);
  placeGrid(sideBySide, 1, childHeading_, childGrid_, key(textOf(ClassText::ChildGridKey), grids));
  sideBySide->addWidget(factStateLegend(language, grids, Qt::Vertical), 1, 2, Qt::AlignTop);
  // Column 3 and row 3 hold nothing. As the only ones with a stretch they take the spare room, so
  // the grids and the legend stay together at the top left.
  sideBySide->setColumnStretch(3, 1);
  sideBySide->setRowStretch(3, 1);
  split->addWidget(grids);
  split->setCollapsible(0, false);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 0);
  page->addWidget(split, 1);

  classGrid_->showClass({}, 0);
  showNoChild();
  // With 1280 x 680 free on the screen the window opens at just that; with 1920 x 1040 free it
  // opens at 1340 x 700.
  resize(OpeningSize.boundedTo(screen()->availableSize()));
  connect(children_, &QTableWidget::currentCellChanged, this, [this](int row) { showChild(row); });
}

// Joins while all members are still alive. reader_ is declared before shown_ and the widget
// pointers, so its own destructor would run only after shown_ was gone.
ClassWindow::~ClassWindow() { stopReading(); }

// Blocks the window's thread until the reader returns. The request wakes the wait in follow() and
// reaches read_ through its stop token. Before the first load() there is no thread, and join()
// would throw, hence the joinable() check.
void ClassWindow::stopReading() {
  reader_.request_stop();
  if (reader_.joinable()) reader_.join();
}

QString ClassWindow::textOf(ClassText key) const {
  return QString::fromStdString(classText(key, language_));
}

void ClassWindow::load(const std::filesystem::path& folder) {
  stopReading();
  loaded_ = false;
  folder_ = folder;
  heading_->setText(textOf(ClassText::FolderHeading)
                        .arg(QString::fromStdString(std::filesystem::absolute(folder).string())));
  progress_->setVisible(true);
  // A range of 0 to 0 makes the bar show only that work is going on, until the first report brings
  // a total.
  progress_->setRange(0, 0);
  // The lambda holds its own copy of the folder, so the thread never reads folder_, which the
  // window's thread may change.
  reader_ = std::jthread([this, folder](std::stop_token stop) { follow(folder, stop); });
}

// Looking costs a listing of the folder and a status of each file; only a
// change costs a reading, of the whole folder, as the first one did.
void ClassWindow::follow(const std::filesystem::path& folder, std::stop_token stop) {
  // Taken before the reading, not after: a file that arrives while the folder is being read makes
  // the next stamp differ and brings another reading. A stamp taken afterwards would already
  // include that file, and the table could go on without it.
  FolderStamp readAt = folderStamp(folder);
  readOnce(folder, stop);
  // The mutex guards no data and nothing notifies the condition variable; both serve the
  // wait_for() that takes a stop token. It returns false when an interval passes, which runs the
  // loop body, and true once a stop is requested, which ends the loop without waiting out the
  // interval.
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  while (!woken.wait_for(lock, stop, std::chrono::milliseconds(FollowIntervalMs),
                         [&stop] { return stop.stop_requested(); })) {
    FolderStamp now = folderStamp(folder);
    if (now == readAt) continue;
    // Kept even if the reading then fails, so a folder that can't be read is tried again only when
    // its stamp changes.
    readAt = std::move(now);
    readOnce(folder, stop);
  }
}

void ClassWindow::readOnce(const std::filesystem::path& folder, std::stop_token stop) {
  // Only posts to the window's thread, with the numbers captured by value. Later readings report
  // as well, but the bar stays hidden then, since load() alone shows it.
  const auto report = [this](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        this,
        [this, done, total] {
          progress_->setRange(0, static_cast<int>(total));
          progress_->setValue(static_cast<int>(done));
          progress_->setFormat(textOf(ClassText::Reading).arg(done).arg(total));
        },
        Qt::QueuedConnection);
  };
  try {
    ClassRecord record = read_(folder, report, stop);
    // Stopped, the reading is of no more use to the window.
    if (stop.stop_requested()) return;
    // The lambda is mutable so that it can move the record on into showClass() instead of copying
    // every child.
    QMetaObject::invokeMethod(
        this, [this, record = std::move(record)]() mutable { showClass(std::move(record)); },
        Qt::QueuedConnection);
  } catch (const std::exception& error) {
    // Copied out here, because the exception is gone by the time the queued lambda runs.
    const QString reason = QString::fromLocal8Bit(error.what());
    QMetaObject::invokeMethod(
        this, [this, reason] { showFolderProblem(reason); }, Qt::QueuedConnection);
  }
}

// Counts as loaded too, so isLoading() turns false. The table and grids are left alone: children
// from an earlier reading stay in view under the message.
void ClassWindow::showFolderProblem(const QString& reason) {
  loaded_ = true;
  progress_->setVisible(false);
  problems_->setText(
      textOf(ClassText::FolderUnreadable).arg(QString::fromStdString(folder_.string()), reason));
  problems_->setVisible(true);
  emit loaded();
}

void ClassWindow::showClass(ClassRecord record) {
  loaded_ = true;
  progress_->setVisible(false);
  showProblems(record);
  // The indexes in the name cells are out of date from here until fillTable() renews them. Both
  // steps run in one call on the window's thread, so no click comes between.
  shown_ = std::move(record.children);
  fillTable();
  classGrid_->showClass(classFactCounts(shown_), static_cast<int>(shown_.size()));
  emit loaded();
}

void ClassWindow::showProblems(const ClassRecord& record) {
  QStringList problems;
  if (record.recordsRead == 0) problems << textOf(ClassText::NoRecords);
  if (!record.unread.empty()) problems << textOf(ClassText::UnreadHeading);
  for (const UnreadFile& file : record.unread) {
    // One arg() call fills both places in a single pass: a file named "a%2" keeps its %2, where
    // chained calls would put the reason there as well.
    problems << QStringLiteral("%1: %2").arg(
        QString::fromStdString(file.file.lexically_relative(folder_).string()),
        file.unfinishedCopy ? textOf(ClassText::UnfinishedCopy)
                            : QString::fromStdString(file.reason));
  }
  problems_->setText(problems.join(QLatin1Char('\n')));
  problems_->setVisible(!problems.isEmpty());
}

// The rows anew, in the order the teacher chose, with the child chosen still
// chosen while the folder holds him.
void ClassWindow::fillTable() {
  // Remembered by name, since a new reading can change both row and index. With no current row,
  // item() gives null and the name stays empty, which rowOf() answers with -1.
  const QTableWidgetItem* chosen = children_->item(children_->currentRow(), ChildColumn);
  const QString chosenName = chosen ? chosen->text() : QString();
  const std::int64_t today = localDayNumber(QDateTime::currentMSecsSinceEpoch());
  int chosenRow = -1;
  const NameOrder order(language_);
  {
    // Keeps the table from calling showChild() on half-filled rows; the child's grid is drawn
    // once, at the end.
    const QSignalBlocker quiet(children_);
    // With sorting on, setting a cell could move its row at once, and the cells set next under the
    // same row number would land on another child.
    children_->setSortingEnabled(false);
    children_->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t index = 0; index < shown_.size(); ++index) {
      const ClassChild& child = shown_[index];
      const int row = static_cast<int>(index);
      auto* name = new NameItem(QString::fromStdString(child.name), order);
      // The index into shown_ travels with the cell: after a sort, the top row may well hold index
      // 4.
      name->setData(Qt::UserRole, row);
      children_->setItem(row, ChildColumn, name);
      children_->setItem(row, KnownColumn, numberItem(child.factsKnown()));
      children_->setItem(row, AnswersColumn, numberItem(child.answers()));
      const std::optional<std::int64_t> last = child.lastPlayedMs();
      // The year comes first and the parts are padded with zeros, so sorting as text sorts by
      // time. A child without a last time gets an empty text, which comes first in ascending
      // order.
      children_->setItem(row, LastPlayedColumn,
                         textItem(last ? QDateTime::fromMSecsSinceEpoch(*last).toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm"))
                                       : QString()));
      children_->setItem(row, PracticeColumn, longTextItem(practiceText(child, today)));
      children_->setItem(row, MachinesColumn, longTextItem(machinesText(child)));
    }
    // Sorts by the header's column and order, as the teacher last clicked it.
    children_->setSortingEnabled(true);
    // Looked up only after the sort, which settles the row numbers. A name no longer there gives
    // -1, which clears the current cell.
    chosenRow = rowOf(chosenName);
    children_->setCurrentCell(chosenRow, chosenRow < 0 ? -1 : ChildColumn);
  }
  children_->resizeColumnsToContents();
  if (chosenRow < 0) {
    showNoChild();
  } else {
    showChild(chosenRow);
  }
}

int ClassWindow::rowOf(const QString& name) const {
  if (name.isEmpty()) return -1;
  for (int row = 0; row < children_->rowCount(); ++row) {
    if (children_->item(row, ChildColumn)->text() == name) return row;
  }
  return -1;
}

void ClassWindow::showChild(int row) {
  // Row -1, sent when the current cell is cleared, has no item, and the grid then stays as it is.
  const QTableWidgetItem* name = children_->item(row, ChildColumn);
  if (!name) return;
  const ClassChild& child = shown_[static_cast<std::size_t>(name->data(Qt::UserRole).toInt())];
  childHeading_->setText(textOf(ClassText::ChildGridHeading).arg(name->text()));
  childGrid_->showFacts(child.facts, child.reviews, child.timeLimitMs);
}

void ClassWindow::showNoChild() {
  childHeading_->setText(textOf(ClassText::ChooseChild));
  childGrid_->showFacts(unaskedFacts(), unaskedReviews(), DefaultTimeLimitMs);
}

}  // namespace zorvik
