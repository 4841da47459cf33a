#pragma once

// The player's time limit for an answer, as the parent chooses it: 3 s, 6 s
// (the default), 12 s or none. A right answer slower than the limit is right
// but slow.

#include <QComboBox>
#include <cstdint>

#include "text/text_table.h"

namespace zorvik {

class TimeLimitChoice : public QComboBox {
  Q_OBJECT

 public:
  explicit TimeLimitChoice(Language language, QWidget* parent = nullptr);

  // Shows the limit in force, without telling anyone.
  void showLimit(std::int64_t limitMs);
  std::int64_t shownLimit() const;

 signals:
  // The parent chose a limit other than the one shown; it is shown from now on.
  void chosen(std::int64_t limitMs);

 private:
  std::int64_t shownMs_ = 0;
};

}  // namespace zorvik
