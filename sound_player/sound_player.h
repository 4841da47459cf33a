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

// A sound module gives its player through this table. A module from another
// build may hold a player of another shape; the program calls into a module
// only when it says, through zorvikSoundInterfaceVersion, that it was built
// for this number. Any change to SoundPlayer or to the module's entries
// takes a new number.
inline constexpr int SoundInterfaceVersion = 2;

}  // namespace zorvik
