/*
 * Forwards cues to a player made by a library that is loaded in the background at the first cue.
 * play() starts the load on the pool's thread, and the result is queued back to this object's
 * thread, where takeModule() checks the library, makes the player and hands on the waiting cue.
 * The state, the waiting cue and the player need no lock as long as play() is called on that same
 * thread.
 */
#include "sound_player/sound_module_player.h"

#include <QCoreApplication>
#include <QDir>
#include <string>

#include "build_settings.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

using InterfaceVersion = int (*)();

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
        QMetaObject::invokeMethod(
            this, [this, loaded] { takeModule(loaded); }, Qt::QueuedConnection);
      });
      break;
    case Module::Loading:
      break;
  }
  // Set after the load has started, yet in time: takeModule() is queued to this thread, so it
  // cannot run before play() has returned.
  waitingCue_ = foundPath;
}

void SoundModulePlayer::finishLoading() {
  loader_.waitForDone();
  // The finished load has only queued its call of takeModule(); delivering it here completes the
  // hand-over without a running event loop. If no cue ever came, there is nothing to wait for or
  // deliver.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SoundModulePlayer::takeModule(bool loaded) {
  std::string whyNot;
  const PlayerMaker newPlayer = loaded ? playerMaker(whyNot) : nullptr;
  if (newPlayer == nullptr) {
    module_ = Module::Missing;
    // Still empty when the load itself failed or the maker was not found; playerMaker() gives its
    // own reason in the other cases.
    if (whyNot.empty()) whyNot = library_.errorString().toStdString();
    errors_ << "zorvik: " << readerText(inCatalogue("Sound", "no sound: %1"), {whyNot})
            << std::endl;
    waitingCue_.reset();
    return;
  }
  player_.reset(newPlayer());
  module_ = Module::Loaded;
  // Each cue cuts the one before: of those given meanwhile only the last is heard.
  if (waitingCue_) player_->play(*waitingCue_);
  waitingCue_.reset();
}

// The module's maker of players, once the module has said it was built for
// this program's interface: a stale module from another build is never called.
SoundModulePlayer::PlayerMaker SoundModulePlayer::playerMaker(std::string& whyNot) {
  const auto version =
      reinterpret_cast<InterfaceVersion>(library_.resolve("zorvikSoundInterfaceVersion"));
  if (version == nullptr) {
    whyNot = readerText(inCatalogue("Sound", "%1 is not a sound module of the game"),
                        {library_.fileName().toStdString()});
    return nullptr;
  }
  if (const int built = version(); built != SoundInterfaceVersion) {
    whyNot =
        readerText(inCatalogue("Sound", "%1 was built for sound interface %2, the game needs %3"),
                   {library_.fileName().toStdString(), std::to_string(built),
                    std::to_string(SoundInterfaceVersion)});
    return nullptr;
  }
  return reinterpret_cast<PlayerMaker>(library_.resolve("zorvikNewSoundPlayer"));
}

QString soundModuleBesideProgram() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromUtf8(build_settings::SoundModuleFromProgram));
}

}  // namespace zorvik
