#pragma once

// What the window plays the game's sounds through: on the desktop the player
// of the sound module, as SoundModulePlayer loads it; a recorder in tests.

#include <string>

namespace zorvik {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound and returns at once; a new sound stops the one before.
  virtual void play(const std::string& foundPath) = 0;
};

}  // namespace zorvik
