/*
 * Collects parec's output as samples and measures the loudness in one window of them. take()
 * appends what has arrived when Qt reports output, so samples_ grows only while the caller lets Qt
 * process events. The two measuring methods do not check their window, which must lie from 0 to
 * windows() - 1.
 */
#include "tests/sound/sink_recorder.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zorvik::testing {

SinkRecorder::SinkRecorder(const QString& monitor) {
  QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_, [this] { take(); });
  parec_.start(QStringLiteral("parec"),
               {QStringLiteral("--device=") + monitor, QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--latency-msec=10")});
}

SinkRecorder::~SinkRecorder() {
  // samples_ is destroyed before parec_, so the process has to end here, while a last take() still
  // has a vector to append to.
  parec_.kill();
  parec_.waitForFinished();
}

bool SinkRecorder::started() { return parec_.waitForStarted(5000); }

void SinkRecorder::take() {
  const QByteArray bytes = parec_.readAllStandardOutput();
  const std::size_t at = samples_.size();
  samples_.resize(at + static_cast<std::size_t>(bytes.size()) / 2);
  std::memcpy(samples_.data() + at, bytes.constData(), (samples_.size() - at) * 2);
}

// Goertzel's single-frequency transform over one window.
double SinkRecorder::toneLevel(double frequency, int window) const {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / SampleRate);
  double previous = 0;
  double beforePrevious = 0;
  for (int i = 0; i < WindowSamples; ++i) {
    const double sample = samples_[static_cast<std::size_t>(window * WindowSamples + i)] / 32768.0;
    const double current = sample + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  const double power = previous * previous + beforePrevious * beforePrevious -
                       coefficient * previous * beforePrevious;
  // Rounding can bring the power just below zero, which sqrt would turn into NaN. A tone of
  // amplitude 0.5 has a magnitude of 0.5 * 320 / 2 = 80, and 2 * 80 / 320 gives 0.5 back.
  return 2 * std::sqrt(std::max(power, 0.0)) / WindowSamples;
}

double SinkRecorder::level(int window) const {
  double sum = 0;
  for (int i = 0; i < WindowSamples; ++i) {
    const double sample = samples_[static_cast<std::size_t>(window * WindowSamples + i)] / 32768.0;
    sum += sample * sample;
  }
  // A sine's mean square is half its amplitude squared: 0.5 gives 0.125, doubled 0.25, whose root
  // is 0.5.
  return std::sqrt(2 * sum / WindowSamples);
}

}  // namespace zorvik::testing
