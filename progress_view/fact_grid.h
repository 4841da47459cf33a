#pragma once

// The 72 facts at a glance: a row for each table from 2 to 9, a column for
// each factor from 1 to 9. A cell shows its count of answers and is coloured
// from "not asked yet" through "often wrong" to "right at the first try
// lately"; its details are on hover.

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "progress/recorded_answer.h"
#include "text/text_table.h"

namespace zorvik {

class FactGrid : public QWidget {
  Q_OBJECT

 public:
  FactGrid(Language language, QWidget* parent = nullptr);

  void showFacts(const std::vector<FactSummary>& facts);

  // The cell of a fact, for the tests.
  const QLabel& cell(int factorA, int factorB) const;

  // The colour of a fact's cell.
  static QColor colorOf(const FactSummary& fact);
  static QColor notAskedColor();
  static QColor oftenWrongColor();
  static QColor rightLatelyColor();

 private:
  Language language_;
  std::array<QLabel*, FactCount> cells_{};
};

}  // namespace zorvik
