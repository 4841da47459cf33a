#pragma once

// Practice per day over the last weeks: a bar for every day, today on the
// right, as high as that day's answers against the busiest day.

#include <QWidget>
#include <cstdint>
#include <vector>

namespace zorvik {

class PracticeChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Days = 28;

  explicit PracticeChart(QWidget* parent = nullptr);

  // Answers of each of the last Days days, the oldest first.
  void showDays(std::vector<std::int64_t> answersPerDay);
  const std::vector<std::int64_t>& answersPerDay() const { return answersPerDay_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::int64_t> answersPerDay_;
};

}  // namespace zorvik
