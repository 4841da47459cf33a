#pragma once

// The game's sound on QSoundEffect: one cue at a time, a new cue stops the one
// before, and play() never waits for a sound device. QSoundEffect starts in
// well under a millisecond, needs no GStreamer plugins and stays quiet with no
// sound device or server; it drops about the last 150 ms of a sound on
// PulseAudio, which is why every sound of ours ends in 300 ms of silence.

#include <QSoundEffect>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "app/sound_player.h"

namespace zorvik {

class QtSoundPlayer : public SoundPlayer {
 public:
  // Lines about files that cannot be played go to errors.
  explicit QtSoundPlayer(std::ostream& errors = std::cerr);
  ~QtSoundPlayer() override;

  // A missing file is skipped silently; a file that cannot be played is
  // skipped with one line on errors, the first time only.
  void play(const std::string& foundPath) override;

 private:
  // The effect for a file, or nullptr for a file that cannot be played.
  QSoundEffect* effectFor(const std::string& path);
  std::unique_ptr<QSoundEffect> makeEffect(const std::string& path);
  void reportUnplayable(const std::string& path);

  // One entry a file, so a cue played again is not read or judged again.
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
  std::ostream& errors_;
};

}  // namespace zorvik
