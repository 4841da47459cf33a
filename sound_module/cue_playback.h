#pragma once

// One cue on the sound device: its frames, and the QAudioSink that pulls them
// from memory on the window's thread, a period at a time. Once the device has
// played the last frame, or the device has gone, the sink is stopped and the
// frames are let go, so no decoded sound and no open sound stream stay behind
// between cues.
//
// Destroying a QAudioSink runs the event loop for a moment, so a playback is
// only ever destroyed by deleteLater() or by its owner's destructor, never
// inside a handler of the game.

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound_module/cue_preparation.h"

namespace zorvik {

class CuePlayback : public QObject {
 public:
  CuePlayback(PreparedCue cue, QObject* parent);
  ~CuePlayback() override;

  // False, and the sound let go, when the device did not take it.
  bool start();
  // Cuts the sound off at once and lets it go.
  void stop();
  // Whether the cue still holds its frames and a stream on the device.
  bool sounding() const { return !samples_.empty(); }

 private:
  void onStateChanged();
  void checkPlayedOut();
  void checkOutputStays();

  QAudioDevice device_;
  std::vector<std::int16_t> samples_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QAudioSink> sink_;
  qint64 lengthUSecs_;
  QElapsedTimer sinceAllHandedOver_;
};

}  // namespace zorvik
