// The module's ways in: the program asks which interface the module was built
// for, and only then looks up the player's maker and takes the player it makes.

#include "sound_module/audio_sink_player.h"
#include "sound_player/sound_player.h"

extern "C" Q_DECL_EXPORT int zorvikSoundInterfaceVersion() { return zorvik::SoundInterfaceVersion; }

extern "C" Q_DECL_EXPORT zorvik::SoundPlayer* zorvikNewSoundPlayer() {
  return new zorvik::AudioSinkPlayer();
}
