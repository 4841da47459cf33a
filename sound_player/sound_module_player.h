#pragma once

// The game's sound as the program plays it: the player lives in a module of
// its own, which is loaded on a thread of its own when the first cue comes,
// so the window opens without waiting for the sound libraries. Of the cues
// given while the module loads, the last is handed on once it is in: each
// would have cut the one before. Without the module, or with a module built
// for another interface, the game is silent, and says why once on stderr.

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "sound_player/sound_player.h"

namespace zorvik {

class SoundModulePlayer : public QObject, public SoundPlayer {
 public:
  // The module is looked for at modulePath.
  explicit SoundModulePlayer(const QString& modulePath, std::ostream& errors = std::cerr);
  void play(const std::string& foundPath) override;

  // Waits until the module is loaded or has failed to load, and hands on the
  // cues that waited for it.
  void finishLoading();

 private:
  enum class Module { NotLoaded, Loading, Loaded, Missing };
  using PlayerMaker = SoundPlayer* (*)();

  void takeModule(bool loaded);
  // Null, and why in whyNot, when the module cannot make players for this
  // program.
  PlayerMaker playerMaker(std::string& whyNot);

  QLibrary library_;
  std::ostream& errors_;
  Module module_ = Module::NotLoaded;
  std::optional<std::string> waitingCue_;
  std::unique_ptr<SoundPlayer> player_;
  // Last, so its thread is done before anything it hands over is gone. The
  // module itself stays loaded to the end of the program.
  QThreadPool loader_;
};

// The module where the program's build put it, next to the program's folder.
QString soundModuleBesideProgram();

}  // namespace zorvik
