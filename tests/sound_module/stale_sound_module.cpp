// A sound module left over from another build: its player has another shape.
// The program must see that from the interface number and never call it.

#include <QtGlobal>
#include <cstdlib>

#include "sound_player/sound_player.h"

extern "C" Q_DECL_EXPORT int zorvikSoundInterfaceVersion() {
  return zorvik::SoundInterfaceVersion + 1;
}

extern "C" Q_DECL_EXPORT void* zorvikNewSoundPlayer() { std::abort(); }
