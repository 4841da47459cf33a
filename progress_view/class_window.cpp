#include "progress_view/class_window.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "learning/local_day.h"
#include "learning/practice_round.h"
#include "progress_view/fact_state_legend.h"

namespace zorvik {
namespace {

constexpr std::size_t FactsNeededMostPerChild = 3;

QLabel* heading(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

QTableWidgetItem* textItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// A number that sorts as a number.
QTableWidgetItem* numberItem(qint64 number) {
  auto* item = textItem(QString());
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

}  // namespace

ClassWindow::ClassWindow(Language language, QWidget* parent, ClassReader read)
    : QWidget(parent), language_(language), read_(std::move(read)) {
  setWindowTitle(textOf(ClassText::WindowTitle));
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

  auto* columns = new QHBoxLayout;
  children_ = new QTableWidget(0, 5, this);
  children_->setHorizontalHeaderLabels(
      {textOf(ClassText::ChildColumn), textOf(ClassText::KnownColumn),
       textOf(ClassText::AnswersColumn), textOf(ClassText::LastPlayedColumn),
       textOf(ClassText::NeedsPracticeColumn)});
  children_->verticalHeader()->setVisible(false);
  children_->setSelectionBehavior(QAbstractItemView::SelectRows);
  children_->setSelectionMode(QAbstractItemView::SingleSelection);
  children_->setMinimumWidth(620);
  columns->addWidget(children_, 1);

  auto* grids = new QVBoxLayout;
  auto* classHeading = heading(this);
  classHeading->setText(textOf(ClassText::ClassGridHeading));
  classHeading->setMaximumWidth(460);
  grids->addWidget(classHeading);
  classGrid_ = new FactGrid(language, this);
  grids->addWidget(classGrid_);
  childHeading_ = heading(this);
  childHeading_->setText(textOf(ClassText::ChooseChild));
  childHeading_->setMaximumWidth(460);
  grids->addWidget(childHeading_);
  childGrid_ = new FactGrid(language, this);
  childGrid_->showFacts(unaskedFacts(), unaskedReviews(), DefaultTimeLimitMs);
  grids->addWidget(childGrid_);
  grids->addWidget(factStateLegend(language, this));
  grids->addStretch();
  columns->addLayout(grids);
  page->addLayout(columns, 1);

  classGrid_->showClass({}, 0);
  resize(1200, 760);
  connect(children_, &QTableWidget::currentCellChanged, this, [this](int row) { showChild(row); });
}

ClassWindow::~ClassWindow() { stopReading(); }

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
  progress_->setRange(0, 0);
  reader_ = std::jthread([this, folder](std::stop_token stop) {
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
      QMetaObject::invokeMethod(
          this, [this, record = std::move(record)]() mutable { showClass(std::move(record)); },
          Qt::QueuedConnection);
    } catch (const std::exception& error) {
      const QString reason = QString::fromLocal8Bit(error.what());
      QMetaObject::invokeMethod(
          this, [this, reason] { showFolderProblem(reason); }, Qt::QueuedConnection);
    }
  });
}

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
  QStringList problems;
  if (record.recordsRead == 0) problems << textOf(ClassText::NoRecords);
  if (!record.unread.empty()) problems << textOf(ClassText::UnreadHeading);
  for (const UnreadFile& file : record.unread) {
    problems << QStringLiteral("%1: %2").arg(
        QString::fromStdString(file.file.lexically_relative(folder_).string()),
        QString::fromStdString(file.reason));
  }
  problems_->setText(problems.join(QLatin1Char('\n')));
  problems_->setVisible(!problems.isEmpty());

  shown_ = std::move(record.children);
  const std::int64_t today = localDayNumber(QDateTime::currentMSecsSinceEpoch());
  children_->setSortingEnabled(false);
  children_->setRowCount(static_cast<int>(shown_.size()));
  for (std::size_t index = 0; index < shown_.size(); ++index) {
    const ClassChild& child = shown_[index];
    const int row = static_cast<int>(index);
    QTableWidgetItem* name = textItem(QString::fromStdString(child.name));
    name->setData(Qt::UserRole, row);
    children_->setItem(row, ChildColumn, name);
    children_->setItem(row, KnownColumn, numberItem(child.factsKnown()));
    children_->setItem(row, AnswersColumn, numberItem(child.answers()));
    const std::optional<std::int64_t> last = child.lastPlayedMs();
    children_->setItem(row, LastPlayedColumn,
                       textItem(last ? QDateTime::fromMSecsSinceEpoch(*last).toString(
                                           QStringLiteral("yyyy-MM-dd hh:mm"))
                                     : QString()));
    children_->setItem(row, PracticeColumn, textItem(practiceText(child, today)));
  }
  children_->setSortingEnabled(true);
  children_->sortItems(ChildColumn);
  children_->resizeColumnsToContents();
  classGrid_->showClass(classFactCounts(shown_), static_cast<int>(shown_.size()));
  emit loaded();
}

void ClassWindow::showChild(int row) {
  const QTableWidgetItem* name = children_->item(row, ChildColumn);
  if (!name) return;
  const ClassChild& child = shown_[static_cast<std::size_t>(name->data(Qt::UserRole).toInt())];
  childHeading_->setText(textOf(ClassText::ChildGridHeading).arg(name->text()));
  childGrid_->showFacts(child.facts, child.reviews, child.timeLimitMs);
}

}  // namespace zorvik
