#include "progress_view/fact_grid.h"

#include <QGridLayout>

#include "progress/fact_mastery.h"
#include "progress_view/fact_state_name.h"
#include "progress_view/view_language.h"
#include "state_palette/fact_state_palette.h"
#include "text/class_texts.h"
#include "text/progress_texts.h"

namespace zorvik {
namespace {

constexpr int CellSize = 44;
constexpr int MarkSize = 14;

std::size_t indexOf(int factorA, int factorB) {
  return static_cast<std::size_t>((factorA - FirstTable) * FactorsPerTable + factorB - 1);
}

QColor blend(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

QColor qColorOf(Rgb color) { return QColor(color.red, color.green, color.blue); }

QLabel* headerLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

QColor FactGrid::notAskedColor() { return QColor(0xE4, 0xE4, 0xE4); }
QColor FactGrid::oftenWrongColor() { return QColor(0xE8, 0x5C, 0x4A); }
QColor FactGrid::rightLatelyColor() { return QColor(0x4C, 0xB8, 0x5A); }

QColor FactGrid::fillOf(FactState state) { return qColorOf(lookOf(state).fill); }
QColor FactGrid::inkOf(FactState state) { return qColorOf(lookOf(state).ink); }
QString FactGrid::markOf(FactState state) {
  const std::string_view mark = lookOf(state).mark;
  return QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()));
}

// Red through yellow to green, so that "half right lately" stands apart from
// both ends.
QColor FactGrid::colorOfShare(std::optional<double> share) {
  if (!share) return notAskedColor();
  const QColor middle(0xF2, 0xC9, 0x4C);
  return *share < 0.5 ? blend(oftenWrongColor(), middle, *share * 2)
                      : blend(middle, rightLatelyColor(), (*share - 0.5) * 2);
}

FactGrid::FactGrid(Language language, QWidget* parent) : QWidget(parent), language_(language) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(3);
  grid->addWidget(headerLabel(QStringLiteral("×"), this), 0, 0);
  for (int b = 1; b <= FactorsPerTable; ++b) {
    grid->addWidget(headerLabel(QString::number(b), this), 0, b);
  }
  for (int a = FirstTable; a <= LastTable; ++a) {
    const int row = a - FirstTable + 1;
    grid->addWidget(headerLabel(QString::number(a), this), row, 0);
    for (int b = 1; b <= FactorsPerTable; ++b) {
      auto* cell = new QLabel(this);
      cell->setFixedSize(CellSize, CellSize);
      cell->setAlignment(Qt::AlignCenter);
      cell->setAutoFillBackground(true);
      cell->setObjectName(QStringLiteral("fact_%1_%2").arg(a).arg(b));
      auto* mark = new QLabel(cell);
      mark->setGeometry(CellSize - MarkSize - 1, 1, MarkSize, MarkSize);
      mark->setAlignment(Qt::AlignCenter);
      cells_[indexOf(a, b)] = cell;
      marks_[indexOf(a, b)] = mark;
      grid->addWidget(cell, row, b);
    }
  }
}

void FactGrid::showFacts(const std::vector<FactSummary>& facts) {
  const QString details =
      QString::fromStdString(progressText(ProgressText::FactDetailsByShare, language_));
  for (const FactSummary& fact : facts) {
    const std::size_t index = indexOf(fact.factorA, fact.factorB);
    marks_[index]->setVisible(false);
    paint(index, colorOfShare(recentRightShare(fact)), Qt::black,
          fact.answers > 0 ? QString::number(fact.answers) : QString(),
          details.arg(fact.factorA)
              .arg(fact.factorB)
              .arg(fact.factorA * fact.factorB)
              .arg(fact.answers)
              .arg(fact.right)
              .arg(fact.wrong()));
  }
}

void FactGrid::showFacts(const std::vector<FactSummary>& facts,
                         const std::vector<FactReview>& reviews, std::int64_t limitMs) {
  const QString details =
      QString::fromStdString(progressText(ProgressText::FactDetails, language_));
  const QString median =
      QString::fromStdString(progressText(ProgressText::MedianAnswerTime, language_));
  const QLocale seconds = localeOf(language_);
  for (std::size_t i = 0; i < facts.size() && i < reviews.size(); ++i) {
    const FactSummary& fact = facts[i];
    const FactState state = stateOf(reviews[i], limitMs);
    const QString stateName = factStateName(state, language_);
    const QString answers = QString::fromStdString(answerCount(fact.answers, language_));
    QString tooltip = details.arg(fact.factorA)
                          .arg(fact.factorB)
                          .arg(fact.factorA * fact.factorB)
                          .arg(stateName, answers)
                          .arg(fact.right)
                          .arg(fact.wrong());
    if (fact.medianAnswerMs) {
      tooltip +=
          median.arg(seconds.toString(static_cast<double>(*fact.medianAnswerMs) / 1000, 'f', 1));
    }
    const std::size_t index = indexOf(fact.factorA, fact.factorB);
    paint(index, fillOf(state), inkOf(state),
          fact.answers > 0 ? QString::number(fact.answers) : QString(), tooltip);
    marks_[index]->setText(markOf(state));
    marks_[index]->setVisible(true);
    cells_[index]->setAccessibleName(QStringLiteral("%1 × %2, %3, %4")
                                         .arg(fact.factorA)
                                         .arg(fact.factorB)
                                         .arg(stateName, answers));
  }
}

void FactGrid::showClass(const std::array<ClassFactCount, FactCount>& counts, int children) {
  const QString details = QString::fromStdString(classText(ClassText::ClassFactDetails, language_));
  for (int a = FirstTable; a <= LastTable; ++a) {
    for (int b = 1; b <= FactorsPerTable; ++b) {
      const ClassFactCount& count = counts[indexOf(a, b)];
      const int asked = count.rightLately + count.needPractice;
      const std::optional<double> share =
          asked > 0 ? std::optional(static_cast<double>(count.rightLately) / asked) : std::nullopt;
      marks_[indexOf(a, b)]->setVisible(false);
      paint(indexOf(a, b), colorOfShare(share), Qt::black,
            asked > 0 ? QStringLiteral("%1/%2").arg(count.rightLately).arg(count.needPractice)
                      : QString(),
            details.arg(a)
                .arg(b)
                .arg(a * b)
                .arg(count.rightLately)
                .arg(children)
                .arg(count.needPractice));
    }
  }
}

void FactGrid::paint(std::size_t index, const QColor& fill, const QColor& ink, const QString& text,
                     const QString& details) {
  QLabel* cell = cells_[index];
  cell->setText(text);
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::WindowText, ink);
  cell->setPalette(palette);
  marks_[index]->setPalette(palette);
  cell->setToolTip(details);
  cell->setAccessibleName(details);
}

const QLabel& FactGrid::cell(int factorA, int factorB) const {
  return *cells_[indexOf(factorA, factorB)];
}

const QLabel& FactGrid::mark(int factorA, int factorB) const {
  return *marks_[indexOf(factorA, factorB)];
}

}  // namespace zorvik
