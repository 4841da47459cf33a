/*
 * Passes the file name to the sound player when the play count has moved.
 */
#include "board_view/media_player_link.h"

namespace zorvik {

MediaPlayerLink::MediaPlayerLink(const MediaPlayerControl& player, SoundPlayer& sounds)
    : player_(player), sounds_(sounds), pushedPlays_(player.plays) {}

void MediaPlayerLink::push() {
  if (player_.plays == pushedPlays_) return;
  // Stored before playing, so a cue that throws is not tried again at the next push.
  pushedPlays_ = player_.plays;
  sounds_.play(player_.fileName);
}

}  // namespace zorvik
