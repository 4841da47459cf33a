#include "sound_module/audio_sink_player.h"

#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <memory>
#include <utility>

#include "sound_module/cue_playback.h"

namespace zorvik {

AudioSinkPlayer::AudioSinkPlayer(std::ostream& errors) : errors_(errors) {
  // One cue at a time, in the order given: a cue overtaken by a newer one is
  // only checked, not decoded.
  preparation_.setMaxThreadCount(1);
}

AudioSinkPlayer::~AudioSinkPlayer() {
  closing_ = true;
  newestCue_.request_stop();
  preparation_.clear();
  preparation_.waitForDone();
  // Destroying a sink runs the event loop for a moment, while this player is
  // still whole; closing_ keeps it from taking any cue then.
  QList<QPointer<CuePlayback>> playbacks;
  for (CuePlayback* playback : findChildren<CuePlayback*>(Qt::FindDirectChildrenOnly)) {
    playbacks.append(playback);
  }
  for (const QPointer<CuePlayback>& playback : playbacks) delete playback.data();
}

void AudioSinkPlayer::play(const std::string& foundPath) {
  newestCue_.request_stop();
  newestCue_ = std::stop_source();
  const std::uint64_t number = ++cuesGiven_;
  ++cuesInPreparation_;
  preparation_.start([this, foundPath, number, stop = newestCue_.get_token(),
                      engine = soundEngineStarted_] {
    auto cue = std::make_shared<PreparedCue>(prepareCue(foundPath, stop, engine));
    QMetaObject::invokeMethod(
        this, [this, cue, number] { onPrepared(std::move(*cue), number); }, Qt::QueuedConnection);
  });
}

bool AudioSinkPlayer::sounding() const { return playing_ != nullptr && playing_->sounding(); }

void AudioSinkPlayer::onPrepared(PreparedCue cue, std::uint64_t number) {
  if (closing_) return;
  --cuesInPreparation_;
  if (!cue.error.empty()) {
    report(cue.path, cue.error);
    return;
  }
  if (number != cuesGiven_) return;
  if (cue.needsSoundEngine) {
    startSoundEngine();
    play(cue.path);
    return;
  }
  if (!cue.format.isValid()) return;
  if (playing_ != nullptr) {
    playing_->stop();
    playing_->deleteLater();
  }
  const std::string path = cue.path;
  playing_ = new CuePlayback(std::move(cue), this);
  if (!playing_->start()) report(path, "the sound device did not take it");
}

// Qt's sound engine connects to the sound server and waits for it on the
// thread that first asks it for its outputs, so it is only asked once the
// server has answered a cue: a server frozen from the start never holds up
// the window. That thread must be this one, which runs an event loop, not the
// player's: the engine goes back to a server that went away by its timers.
void AudioSinkPlayer::startSoundEngine() {
  QMediaDevices::audioOutputs();
  soundEngineStarted_ = true;
}

void AudioSinkPlayer::report(const std::string& path, const std::string& reason) {
  if (!reported_.insert(path).second) return;
  errors_ << "zorvik: cannot play " << path << ": " << reason << std::endl;
}

}  // namespace zorvik
