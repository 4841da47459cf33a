/*
 * Draws the facts as a fixed grid of labels, built once in the constructor and only repainted
 * after that. showFacts() fills it for one player and showClass() for a whole class; both work out
 * a state, a text and a tooltip for each fact and hand them to paint(). cells_ and marks_ are both
 * indexed by factIndex(), so a fact's cell and its corner mark always share an index. The colours
 * and marks come from lookOf().
 */
#include "progress_view/fact_grid.h"

#include <QGridLayout>

#include "learning/fact_state_palette.h"
#include "player_picker/view_language.h"
#include "progress_view/fact_state_name.h"
#include "text/class_texts.h"
#include "text/progress_texts.h"

namespace zorvik {
namespace {

constexpr int MarkSize = 14;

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

QColor FactGrid::fillOf(FactState state) { return qColorOf(lookOf(state).fill); }
QColor FactGrid::inkOf(FactState state) { return qColorOf(lookOf(state).ink); }
QString FactGrid::markOf(FactState state) {
  const std::string_view mark = lookOf(state).mark;
  // A string_view need not end in a null character, so the length is passed along.
  return QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()));
}

FactGrid::FactGrid(Language language, QWidget* parent, int cellSize)
    : QWidget(parent), language_(language) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(3);
  grid->addWidget(headerLabel(QStringLiteral("×"), this), 0, 0);
  for (int b = 1; b <= FactorsPerTable; ++b) {
    grid->addWidget(headerLabel(QString::number(b), this), 0, b);
  }
  for (int a = FirstTable; a <= LastTable; ++a) {
    // Row 0 holds the column headings, so the first table goes in row 1. Columns need no such
    // shift: factors start at 1 and column 0 holds the table numbers.
    const int row = a - FirstTable + 1;
    grid->addWidget(headerLabel(QString::number(a), this), row, 0);
    for (int b = 1; b <= FactorsPerTable; ++b) {
      auto* cell = new QLabel(this);
      cell->setFixedSize(cellSize, cellSize);
      cell->setAlignment(Qt::AlignCenter);
      // Without this a label doesn't paint its background, and the state's colour set in paint()
      // would not show.
      cell->setAutoFillBackground(true);
      cell->setObjectName(QStringLiteral("fact_%1_%2").arg(a).arg(b));
      auto* mark = new QLabel(cell);
      // The mark is a child of the cell outside any layout, placed by hand one pixel from the top
      // and right edges: in a cell of 44 its left edge is at 44 - 14 - 1 = 29, in one of 36 at 21.
      mark->setGeometry(cellSize - MarkSize - 1, 1, MarkSize, MarkSize);
      mark->setAlignment(Qt::AlignCenter);
      cells_[factIndex(a, b)] = cell;
      marks_[factIndex(a, b)] = mark;
      grid->addWidget(cell, row, b);
    }
  }
}

void FactGrid::showFacts(const std::vector<FactSummary>& facts,
                         const std::vector<FactReview>& reviews, std::int64_t limitMs) {
  const QString details =
      QString::fromStdString(progressText(ProgressText::FactDetails, language_));
  const QString median =
      QString::fromStdString(progressText(ProgressText::MedianAnswerTime, language_));
  const QLocale seconds = localeOf(language_);
  // Facts and reviews are paired by position, so both lists must be in the same order. If one is
  // shorter, the loop stops at its end and the remaining cells keep their earlier look.
  for (std::size_t i = 0; i < facts.size() && i < reviews.size(); ++i) {
    const FactSummary& fact = facts[i];
    const FactState state = stateOf(reviews[i], limitMs);
    const QString stateName = factStateName(state, language_);
    const QString answers = QString::fromStdString(answerCount(fact.answers, language_));
    // Each arg() fills the lowest place marker left, so the order of the calls must match the
    // numbering in the text: the factors, their product, state and answers, then right and wrong.
    QString tooltip = details.arg(fact.factorA)
                          .arg(fact.factorB)
                          .arg(fact.factorA * fact.factorB)
                          .arg(stateName, answers)
                          .arg(fact.right)
                          .arg(fact.wrong());
    if (fact.medianAnswerMs) {
      // From milliseconds to seconds with one decimal, in the language's own number format: 2340
      // becomes 2.3 or 2,3.
      tooltip +=
          median.arg(seconds.toString(static_cast<double>(*fact.medianAnswerMs) / 1000, 'f', 1));
    }
    const std::size_t index = factIndex(fact.factorA, fact.factorB);
    paint(index, state, fact.answers > 0 ? QString::number(fact.answers) : QString(), tooltip);
    // Must come after paint(), which sets the whole tooltip as the accessible name; this replaces
    // it with a shorter one.
    cells_[index]->setAccessibleName(QStringLiteral("%1 × %2, %3, %4")
                                         .arg(fact.factorA)
                                         .arg(fact.factorB)
                                         .arg(stateName, answers));
  }
}

void FactGrid::showClass(const std::array<ClassFactCount, FactCount>& counts, int children) {
  const QString details = QString::fromStdString(classText(ClassText::ClassFactDetails, language_));
  const QString inState = QString::fromStdString(classText(ClassText::ChildrenInState, language_));
  for (int a = FirstTable; a <= LastTable; ++a) {
    for (int b = 1; b <= FactorsPerTable; ++b) {
      const ClassFactCount& count = counts[factIndex(a, b)];
      QStringList each;
      for (const FactState state : AllFactStates) {
        // The state's numeric value is the position in the count, so the order of FactState and
        // the layout of ClassFactCount must agree.
        const int inThisState = count[static_cast<std::size_t>(state)];
        if (inThisState > 0) each << inState.arg(factStateName(state, language_)).arg(inThisState);
      }
      const FactState most = mostCommonState(count);
      // A cell whose most common state is not asked carries no number. Otherwise it shows the
      // children in that one state, not the class size: with 12 in the leading state and 5 in
      // another it reads 12, and the tooltip lists both.
      paint(factIndex(a, b), most,
            most == FactState::NotAsked ? QString()
                                        : QString::number(count[static_cast<std::size_t>(most)]),
            details.arg(a).arg(b).arg(a * b).arg(children).arg(each.join(QStringLiteral(", "))));
    }
  }
}

void FactGrid::paint(std::size_t index, FactState state, const QString& text,
                     const QString& details) {
  QLabel* cell = cells_[index];
  cell->setText(text);
  // Starts from the cell's present palette, so that only the two roles set here change. The mark
  // gets the same palette, to be drawn in the same ink as the count.
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, fillOf(state));
  palette.setColor(QPalette::WindowText, inkOf(state));
  cell->setPalette(palette);
  marks_[index]->setPalette(palette);
  marks_[index]->setText(markOf(state));
  cell->setToolTip(details);
  cell->setAccessibleName(details);
}

const QLabel& FactGrid::cell(int factorA, int factorB) const {
  return *cells_[factIndex(factorA, factorB)];
}

const QLabel& FactGrid::mark(int factorA, int factorB) const {
  return *marks_[factIndex(factorA, factorB)];
}

}  // namespace zorvik
