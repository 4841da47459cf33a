#include "progress_view/fact_grid.h"

#include <QGridLayout>

#include "progress/fact_mastery.h"
#include "text/class_texts.h"
#include "text/progress_texts.h"

namespace zorvik {
namespace {

constexpr int CellSize = 44;

std::size_t indexOf(int factorA, int factorB) {
  return static_cast<std::size_t>((factorA - FirstTable) * FactorsPerTable + factorB - 1);
}

QColor blend(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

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

// Red through yellow to green, so that "half right lately" stands apart from
// both ends.
QColor FactGrid::colorOf(const FactSummary& fact) { return colorOfShare(recentRightShare(fact)); }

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
      cells_[indexOf(a, b)] = cell;
      grid->addWidget(cell, row, b);
    }
  }
}

void FactGrid::showFacts(const std::vector<FactSummary>& facts) {
  const QString details =
      QString::fromStdString(progressText(ProgressText::FactDetails, language_));
  for (const FactSummary& fact : facts) {
    paint(cells_[indexOf(fact.factorA, fact.factorB)], colorOf(fact),
          fact.answers > 0 ? QString::number(fact.answers) : QString(),
          details.arg(fact.factorA)
              .arg(fact.factorB)
              .arg(fact.factorA * fact.factorB)
              .arg(fact.answers)
              .arg(fact.right)
              .arg(fact.wrong()));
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
      paint(cells_[indexOf(a, b)], colorOfShare(share),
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

void FactGrid::paint(QLabel* cell, const QColor& color, const QString& text,
                     const QString& details) {
  cell->setText(text);
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::WindowText, Qt::black);
  cell->setPalette(palette);
  cell->setToolTip(details);
  cell->setAccessibleName(details);
}

const QLabel& FactGrid::cell(int factorA, int factorB) const {
  return *cells_[indexOf(factorA, factorB)];
}

}  // namespace zorvik
