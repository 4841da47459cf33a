#pragma once

// Records what the sound server plays, from the monitor of a sink (the
// default sink's unless told) through parec, as 16-bit mono at 16 kHz, and tells how loud a tone is
// in it, 20 ms at a time. The recording goes by the sink's own clock, so it shows what was played
// whatever the load on the machine.

#include <QProcess>
#include <QString>
#include <cstdint>
#include <vector>

namespace zorvik::testing {

class SinkRecorder {
 public:
  static constexpr int SampleRate = 16000;
  // A window of the recording: 20 ms, so every multiple of 50 Hz falls on a
  // frequency of its own.
  static constexpr int WindowSamples = 320;

  explicit SinkRecorder(const QString& monitor = QStringLiteral("@DEFAULT_MONITOR@"));
  ~SinkRecorder();

  // Whether parec runs.
  bool started();
  int windows() const { return static_cast<int>(samples_.size()) / WindowSamples; }
  // The amplitude of a tone in a window, as a share of full scale.
  double toneLevel(double frequency, int window) const;
  // The amplitude of everything in a window, as a tone of that strength would have.
  double level(int window) const;

 private:
  void take();

  QProcess parec_;
  std::vector<std::int16_t> samples_;
};

}  // namespace zorvik::testing
