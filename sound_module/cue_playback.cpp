#include "sound_module/cue_playback.h"

#include <QList>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

namespace zorvik {
namespace {

// After the sink has taken the last frame, the sound system still holds up
// to a buffer of sound (two seconds at most by PulseAudio's defaults) and the
// device's own latency. The sink's clock tells when that has been played;
// should it never get there, the stream goes after this long anyway.
constexpr qint64 LongestPlayOutMs = 5000;
constexpr qint64 CheckMs = 250;

}  // namespace

CuePlayback::CuePlayback(PreparedCue cue, QObject* parent)
    : QObject(parent),
      device_(cue.device),
      samples_(std::move(cue.samples)),
      bytes_(
          QByteArray::fromRawData(reinterpret_cast<const char*>(samples_.data()),
                                  static_cast<qsizetype>(samples_.size() * sizeof(std::int16_t)))),
      buffer_(&bytes_),
      sink_(std::make_unique<QAudioSink>(cue.device, cue.format)),
      lengthUSecs_(cue.format.durationForBytes(static_cast<qint32>(bytes_.size()))) {
  // PulseAudio reports the end of a sound from a thread of its own.
  connect(sink_.get(), &QAudioSink::stateChanged, this, &CuePlayback::onStateChanged,
          Qt::QueuedConnection);
}

CuePlayback::~CuePlayback() { stop(); }

bool CuePlayback::start() {
  buffer_.open(QIODevice::ReadOnly);
  sink_->start(&buffer_);
  if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
    stop();
    return false;
  }
  checkOutputStays();
  return true;
}

void CuePlayback::stop() {
  sink_->stop();
  buffer_.close();
  bytes_.clear();
  samples_ = {};
}

void CuePlayback::onStateChanged() {
  if (!sounding()) return;
  if (sink_->state() == QAudio::StoppedState) {
    stop();
  } else if (sink_->state() == QAudio::IdleState && buffer_.atEnd() &&
             !sinceAllHandedOver_.isValid()) {
    sinceAllHandedOver_.start();
    checkPlayedOut();
  }
}

// Headphones pulled out while a cue plays on them: the sound server moves
// the stream to another output, and the sink says nothing. The cue was for
// the headphones, so it ends there, without a word.
void CuePlayback::checkOutputStays() {
  if (!sounding()) return;
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  // Qt makes a new device for an output whenever anything about it changes,
  // such as whether it is the default: only the id tells it is the same.
  const bool stays =
      std::any_of(outputs.begin(), outputs.end(),
                  [this](const QAudioDevice& output) { return output.id() == device_.id(); });
  if (!stays) {
    stop();
    return;
  }
  QTimer::singleShot(std::chrono::milliseconds(CheckMs), this, &CuePlayback::checkOutputStays);
}

void CuePlayback::checkPlayedOut() {
  if (!sounding()) return;
  const qint64 leftMs = (lengthUSecs_ - sink_->processedUSecs()) / 1000;
  if (leftMs <= 0 || sinceAllHandedOver_.hasExpired(LongestPlayOutMs)) {
    stop();
    return;
  }
  QTimer::singleShot(std::chrono::milliseconds(std::min(leftMs, CheckMs)), this,
                     &CuePlayback::checkPlayedOut);
}

}  // namespace zorvik
