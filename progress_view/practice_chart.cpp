/*
 * Draws a bar for each day's count and a date under the Mondays. showDays keeps the counts, works
 * out the labels and asks for a repaint; paintEvent draws from these two lists. Both have the same
 * length and order, so one index serves a bar and its date.
 */
#include "progress_view/practice_chart.h"

#include <QPainter>
#include <algorithm>

#include "player_picker/view_language.h"

namespace zorvik {
namespace {

constexpr int BarWidth = 12;
constexpr int Gap = 3;
constexpr int BarsHeight = 90;
constexpr int Baseline = 14;  // room for the count of the busiest day above the bars
constexpr int TickLength = 4;

// Day 0 starts at 3 and day 27 at 408; that last bar ends at 420, one gap short of the chart's
// width of 423.
int barLeft(std::size_t day) { return Gap + static_cast<int>(day) * (BarWidth + Gap); }

}  // namespace

// The counts start as 28 zeros, so that a paint before the first showDays has a maximum to find.
PracticeChart::PracticeChart(Language language, QWidget* parent)
    : QWidget(parent),
      language_(language),
      answersPerDay_(static_cast<std::size_t>(Days), 0),
      dateLabels_(static_cast<std::size_t>(Days)) {
  setFixedSize(Days * (BarWidth + Gap) + Gap, BarsHeight + TickLength + fontMetrics().height());
}

void PracticeChart::showDays(std::vector<std::int64_t> answersPerDay, QDate today) {
  answersPerDay_ = std::move(answersPerDay);
  const QLocale locale = localeOf(language_);
  dateLabels_.assign(answersPerDay_.size(), QString());
  for (std::size_t day = 0; day < dateLabels_.size(); ++day) {
    // With 28 entries, day 0 is today less 27 days and day 27 is today.
    const QDate date =
        today.addDays(static_cast<qint64>(day) + 1 - static_cast<qint64>(dateLabels_.size()));
    if (date.dayOfWeek() == Qt::Monday) {
      dateLabels_[day] = locale.toString(date, QStringLiteral("d MMM"));
    }
  }
  update();
}

void PracticeChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), BarsHeight, QColor(0xFA, 0xFA, 0xFA));
  painter.setPen(QColor(0xB0, 0xB0, 0xB0));
  painter.drawLine(0, BarsHeight - 1, width(), BarsHeight - 1);
  paintDates(painter);
  const std::int64_t busiest = *std::max_element(answersPerDay_.begin(), answersPerDay_.end());
  // Stops before the division by busiest; the ground and the dates are already painted, so a chart
  // without answers keeps them.
  if (busiest == 0) return;
  const int room = BarsHeight - Baseline - 1;
  for (std::size_t day = 0; day < answersPerDay_.size(); ++day) {
    // Multiplied before dividing, as these are whole numbers: with room 75 and busiest 40, 10
    // answers give 750 / 40 = 18 pixels, rounded down.
    const int bar = static_cast<int>(answersPerDay_[day] * room / busiest);
    painter.fillRect(barLeft(day), BarsHeight - 1 - bar, BarWidth, bar, QColor(0x4A, 0x7F, 0xC1));
  }
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, width() - Gap, Baseline), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(busiest));
}

void PracticeChart::paintDates(QPainter& painter) {
  for (std::size_t day = 0; day < dateLabels_.size(); ++day) {
    if (dateLabels_[day].isEmpty()) continue;
    const int middle = barLeft(day) + BarWidth / 2;
    painter.setPen(QColor(0xB0, 0xB0, 0xB0));
    painter.drawLine(middle, BarsHeight - 1, middle, BarsHeight - 1 + TickLength);
    // Centred under its bar, but never past the chart's edges.
    const int textWidth = painter.fontMetrics().horizontalAdvance(dateLabels_[day]);
    // With a text 40 wide, day 0 has its middle at 9, and -11 becomes 0; day 27 has it at 414, and
    // 394 becomes 383.
    const int left = std::clamp(middle - textWidth / 2, 0, width() - textWidth);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        QRect(left, BarsHeight + TickLength, textWidth, painter.fontMetrics().height()),
        Qt::AlignLeft | Qt::AlignTop, dateLabels_[day]);
  }
}

}  // namespace zorvik
