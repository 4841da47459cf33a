#pragma once

// Plays the cue a handler put into MediaPlayer1, once, after the handler: a
// new play count means a new cue, even of the same file.

#include <cstdint>

#include "game/controls.h"
#include "sound_player/sound_player.h"

namespace zorvik {

class MediaPlayerLink {
 public:
  MediaPlayerLink(const MediaPlayerControl& player, SoundPlayer& sounds);

  void push();

 private:
  const MediaPlayerControl& player_;
  SoundPlayer& sounds_;
  std::uint64_t pushedPlays_;
};

}  // namespace zorvik
