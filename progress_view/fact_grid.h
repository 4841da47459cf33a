#pragma once

// The 72 facts at a glance: a row for each table from 2 to 9, a column for
// each factor from 1 to 9. A cell shows its count of answers and is coloured
// from "not asked yet" through "often wrong" to "right at the first try
// lately"; its details are on hover.

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "class_record/class_record.h"
#include "progress/recorded_answer.h"
#include "text/text_table.h"

namespace zorvik {

class FactGrid : public QWidget {
  Q_OBJECT

 public:
  FactGrid(Language language, QWidget* parent = nullptr);

  void showFacts(const std::vector<FactSummary>& facts);
  // A class at a glance: in each cell the children with the fact right lately
  // and those who need practice on it, coloured by the share right lately of
  // the children asked it.
  void showClass(const std::array<ClassFactCount, FactCount>& counts, int children);

  // The cell of a fact, for the tests.
  const QLabel& cell(int factorA, int factorB) const;

  // The colour of a fact's cell.
  static QColor colorOf(const FactSummary& fact);
  // From "often wrong" to "right lately" by a share of 0 to 1; nothing: not asked yet.
  static QColor colorOfShare(std::optional<double> share);
  static QColor notAskedColor();
  static QColor oftenWrongColor();
  static QColor rightLatelyColor();

 private:
  void paint(QLabel* cell, const QColor& color, const QString& text, const QString& details);

  Language language_;
  std::array<QLabel*, FactCount> cells_{};
};

}  // namespace zorvik
