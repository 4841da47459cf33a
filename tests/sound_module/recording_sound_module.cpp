// A sound module for the tests: its player keeps the path of every cue it is
// given, and the test reads them back through the module's second entry.

#include <QtGlobal>
#include <string>
#include <vector>

#include "sound_player/sound_player.h"

namespace {

std::vector<std::string> cuesPlayed;

class RecordingPlayer : public zorvik::SoundPlayer {
 public:
  void play(const std::string& foundPath) override { cuesPlayed.push_back(foundPath); }
};

}  // namespace

extern "C" Q_DECL_EXPORT int zorvikSoundInterfaceVersion() { return zorvik::SoundInterfaceVersion; }

extern "C" Q_DECL_EXPORT zorvik::SoundPlayer* zorvikNewSoundPlayer() { return new RecordingPlayer; }

extern "C" Q_DECL_EXPORT const std::vector<std::string>* zorvikCuesPlayed() { return &cuesPlayed; }
