#pragma once

// The 72 facts at a glance: a row for each table from 2 to 9, a column for
// each factor from 1 to 9. A cell shows its count of answers, is coloured by
// the fact's state and carries the state's mark in its corner; its details
// are on hover.

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "class_record/class_record.h"
#include "learning/fact_review.h"
#include "learning/facts.h"
#include "text/text_table.h"

namespace zorvik {

class FactGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int DefaultCellSize = 44;

  // `cellSize` is the side of a fact's square cell in pixels.
  FactGrid(Language language, QWidget* parent = nullptr, int cellSize = DefaultCellSize);

  // The facts and their reviews, both by factor_a, then factor_b, judged
  // against the player's time limit.
  void showFacts(const std::vector<FactSummary>& facts, const std::vector<FactReview>& reviews,
                 std::int64_t limitMs);
  // A class at a glance: each cell in the look of the state most children are
  // in, with how many they are; how many are in each state on hover.
  void showClass(const std::array<ClassFactCount, FactCount>& counts, int children);

  // The cell of a fact and the mark in its corner, for the tests.
  const QLabel& cell(int factorA, int factorB) const;
  const QLabel& mark(int factorA, int factorB) const;

  // The colour of a fact's cell, and of the count and mark on it.
  static QColor fillOf(FactState state);
  static QColor inkOf(FactState state);
  static QString markOf(FactState state);

 private:
  void paint(std::size_t index, FactState state, const QString& text, const QString& details);

  Language language_;
  std::array<QLabel*, FactCount> cells_{};
  std::array<QLabel*, FactCount> marks_{};
};

}  // namespace zorvik
