#pragma once

// The game's sound: one cue at a time, a new cue stops the one before, and
// play() never waits for a file or a sound device.

#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

#include "game/platform.h"

namespace zorvik {

class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;

  // A missing file is skipped silently; a file that cannot be played is
  // skipped with one line on stderr.
  void play(const std::string& foundPath) override;

 private:
  QSoundEffect& effectFor(const std::string& path);

  // One effect a file, so a cue played again is not read again.
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace zorvik
