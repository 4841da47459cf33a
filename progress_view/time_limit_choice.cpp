/*
 * Fills a combo box with the time limits, each item carrying its milliseconds as data, and keeps
 * the limit in force in shownMs_. showLimit() sets that field and the selection from code, while a
 * pick by the user is compared with the field and sent out through chosen().
 */
#include "progress_view/time_limit_choice.h"

#include "learning/fact_review.h"
#include "text/progress_texts.h"

namespace zorvik {
namespace {

QString limitName(std::int64_t limitMs, Language language) {
  if (limitMs == NoTimeLimit) {
    return QString::fromStdString(progressText(ProgressText::NoTimeLimit, language));
  }
  // Both texts take whole seconds: 12000 ms is shown as 12, and a part of a second would be
  // dropped.
  const ProgressText seconds = limitMs == DefaultTimeLimitMs ? ProgressText::DefaultTimeLimitSeconds
                                                             : ProgressText::TimeLimitSeconds;
  return QString::fromStdString(progressText(seconds, language)).arg(limitMs / 1000);
}

}  // namespace

TimeLimitChoice::TimeLimitChoice(Language language, QWidget* parent) : QComboBox(parent) {
  for (const std::int64_t limitMs : TimeLimitChoices) {
    addItem(limitName(limitMs, language), QVariant::fromValue<qint64>(limitMs));
  }
  showLimit(DefaultTimeLimitMs);
  setToolTip(QString::fromStdString(progressText(ProgressText::TimeLimitExplained, language)));
  // Only the parent's own choice is told: showing the limit in force is not.
  // The same limit chosen again is no change, and writes nothing.
  connect(this, &QComboBox::activated, this, [this](int index) {
    const std::int64_t limitMs = itemData(index).toLongLong();
    if (limitMs == shownMs_) return;
    // Stored before the signal, so a slot that asks shownLimit() gets the new limit.
    shownMs_ = limitMs;
    emit chosen(limitMs);
  });
}

void TimeLimitChoice::showLimit(std::int64_t limitMs) {
  shownMs_ = limitMs;
  // A limit not in the list gives index -1: the box then shows no choice, though shownLimit()
  // still returns the limit.
  setCurrentIndex(findData(QVariant::fromValue<qint64>(limitMs)));
}

std::int64_t TimeLimitChoice::shownLimit() const { return shownMs_; }

}  // namespace zorvik
