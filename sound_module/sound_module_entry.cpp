// The module's one way in: the program looks this name up once the module is
// loaded and takes the player it makes.

#include "sound_module/audio_sink_player.h"

extern "C" Q_DECL_EXPORT zorvik::SoundPlayer* zorvikNewSoundPlayer() {
  return new zorvik::AudioSinkPlayer();
}
