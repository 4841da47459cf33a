#pragma once

// A vertical bar that fills from the bottom in proportion to progress / maximum,
// on white inside a one-pixel black frame, with no text. A screen reader reads
// the count of answers it stands for, which may pass the maximum, when asked;
// a new count is not announced, as the word for the answer already tells it.

#include <QColor>
#include <QWidget>

namespace zorvik {

class BarGauge : public QWidget {
  Q_OBJECT

 public:
  BarGauge(const QColor& fill, QWidget* parent = nullptr);

  int progress() const { return progress_; }
  int maximum() const { return maximum_; }
  void setRange(int progress, int maximum);
  int count() const { return count_; }
  void setCount(int count) { count_ = count; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  int progress_ = 0;
  int maximum_ = 1;
  int count_ = 0;
};

}  // namespace zorvik
