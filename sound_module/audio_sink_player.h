#pragma once

// The game's sound on Qt Multimedia's audio output: one cue at a time, and a
// new cue stops the one before. Each cue opens its file anew, so a sound
// replaced while the game runs plays as it is now, and nothing of it is kept
// once it has played. Each cue plays on the output that is the desktop's
// default when it starts, so headphones plugged in mid-game are heard from
// the next cue on; an output that goes while a cue plays ends that cue. Files
// are looked for, checked and decoded, and the output is asked for, on a
// thread of their own: play() and the window's timers never wait for a file,
// a decoder or the sound server, and the player's end waits for at most one
// block of decoding. A cue whose question to the sound server goes unanswered
// within SoundServerDeadline, as on a frozen server, is silent, and so is the
// game with no sound device; it says nothing about either.

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <set>
#include <stop_token>
#include <string>

#include "sound_module/cue_preparation.h"
#include "sound_player/sound_player.h"

namespace zorvik {

class CuePlayback;

class AudioSinkPlayer : public QObject, public SoundPlayer {
 public:
  // Lines about files that cannot be played go to errors.
  explicit AudioSinkPlayer(std::ostream& errors = std::cerr);
  ~AudioSinkPlayer() override;

  // A missing file or a folder is skipped silently, and the sound playing
  // goes on; so it does when the file cannot be played, which is said in one
  // line on errors, once for each file.
  void play(const std::string& foundPath) override;

  // Whether a cue given to play() is still being read.
  bool preparing() const { return cuesInPreparation_ > 0; }
  // Whether a cue is on the sound device, or about to be let go from it.
  bool sounding() const;

 private:
  void onPrepared(PreparedCue cue, std::uint64_t number);
  void startSoundEngine();
  void report(const std::string& path, const std::string& reason);

  std::ostream& errors_;
  std::set<std::string> reported_;
  QThreadPool preparation_;
  std::stop_source newestCue_;
  std::uint64_t cuesGiven_ = 0;
  int cuesInPreparation_ = 0;
  CuePlayback* playing_ = nullptr;
  bool closing_ = false;
  bool soundEngineStarted_ = false;
};

}  // namespace zorvik
