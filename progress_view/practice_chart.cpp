#include "progress_view/practice_chart.h"

#include <QPainter>
#include <algorithm>

namespace zorvik {
namespace {

constexpr int BarWidth = 12;
constexpr int Gap = 3;
constexpr int Height = 90;
constexpr int Baseline = 14;  // room for the count of the busiest day above the bars

}  // namespace

PracticeChart::PracticeChart(QWidget* parent)
    : QWidget(parent), answersPerDay_(static_cast<std::size_t>(Days), 0) {
  setFixedSize(Days * (BarWidth + Gap) + Gap, Height);
}

void PracticeChart::showDays(std::vector<std::int64_t> answersPerDay) {
  answersPerDay_ = std::move(answersPerDay);
  update();
}

void PracticeChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xFA, 0xFA, 0xFA));
  painter.setPen(QColor(0xB0, 0xB0, 0xB0));
  painter.drawLine(0, Height - 1, width(), Height - 1);
  const std::int64_t busiest = *std::max_element(answersPerDay_.begin(), answersPerDay_.end());
  if (busiest == 0) return;
  const int room = Height - Baseline - 1;
  for (std::size_t day = 0; day < answersPerDay_.size(); ++day) {
    const int bar = static_cast<int>(answersPerDay_[day] * room / busiest);
    const int left = Gap + static_cast<int>(day) * (BarWidth + Gap);
    painter.fillRect(left, Height - 1 - bar, BarWidth, bar, QColor(0x4A, 0x7F, 0xC1));
  }
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, width() - Gap, Baseline), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(busiest));
}

}  // namespace zorvik
