/*
 * Setters that clamp gauge values and count only real timer changes.
 */
#include "game/controls.h"

#include <algorithm>

namespace zorvik {

void Gauge::setProgress(long long value) {
  // Clamped while still wide, so a count past int's range cannot wrap in the cast.
  progress_ = static_cast<int>(std::clamp<long long>(value, 0, maximum_));
}

void Gauge::setMaximum(int maximum) {
  maximum_ = maximum;
  progress_ = std::min(progress_, maximum_);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ++periodStarts_;
}

void Timer::setInterval(int intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  ++periodStarts_;
}

}  // namespace zorvik
