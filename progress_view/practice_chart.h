#pragma once

// Practice per day over the last weeks: a bar for every day, today on the
// right, as high as that day's answers against the busiest day, and under the
// bars the date of every Monday, where each week starts.

#include <QDate>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "text/text_table.h"

class QPainter;

namespace zorvik {

class PracticeChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Days = 28;

  explicit PracticeChart(Language language, QWidget* parent = nullptr);

  // Answers of each of the last Days days, the oldest first, `today` last.
  void showDays(std::vector<std::int64_t> answersPerDay, QDate today);
  const std::vector<std::int64_t>& answersPerDay() const { return answersPerDay_; }
  // The date under each day's bar, the oldest first: day and month in the
  // window's language under a Monday, empty under the other days.
  const std::vector<QString>& dateLabels() const { return dateLabels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintDates(QPainter& painter);

  Language language_;
  std::vector<std::int64_t> answersPerDay_;
  std::vector<QString> dateLabels_;
};

}  // namespace zorvik
