/*
 * Loads the sound module on a worker thread at the first cue and holds cues back until it is
 * there. takeModule() then runs on this object's thread, makes the player and empties the queue,
 * so the state and the queue need no lock.
 */
#include "app/sound_module_player.h"

#include <QCoreApplication>
#include <QDir>

#include "build_settings.h"

namespace zorvik {
namespace {

using NewSoundPlayer = SoundPlayer* (*)();

}  // namespace

SoundModulePlayer::SoundModulePlayer(const QString& modulePath, std::ostream& errors)
    : library_(modulePath), errors_(errors) {
  loader_.setMaxThreadCount(1);
}

void SoundModulePlayer::play(const std::string& foundPath) {
  switch (module_) {
    case Module::Loaded:
      player_->play(foundPath);
      return;
    case Module::Missing:
      return;
    case Module::NotLoaded:
      module_ = Module::Loading;
      loader_.start([this] {
        const bool loaded = library_.load();
        // Queued, so the worker never touches module_ or the waiting cues itself.
        QMetaObject::invokeMethod(
            this, [this, loaded] { takeModule(loaded); }, Qt::QueuedConnection);
      });
      break;
    case Module::Loading:
      break;
  }
  waitingCues_.push_back(foundPath);
}

void SoundModulePlayer::finishLoading() {
  loader_.waitForDone();
  // The worker has posted its result but not delivered it; this runs takeModule() now.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SoundModulePlayer::takeModule(bool loaded) {
  const auto newPlayer =
      loaded ? reinterpret_cast<NewSoundPlayer>(library_.resolve("zorvikNewSoundPlayer")) : nullptr;
  // A library that loads but lacks the function ends here too. Missing is final: later cues return
  // at once.
  if (newPlayer == nullptr) {
    module_ = Module::Missing;
    errors_ << "zorvik: no sound: " << library_.errorString().toStdString() << std::endl;
    waitingCues_.clear();
    return;
  }
  player_.reset(newPlayer());
  module_ = Module::Loaded;
  for (const std::string& cue : waitingCues_) player_->play(cue);
  waitingCues_.clear();
}

QString soundModuleBesideProgram() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromUtf8(build_settings::SoundModuleFromProgram));
}

}  // namespace zorvik
