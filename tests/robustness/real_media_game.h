#pragma once

// A whole game on real media in virtual time, with the moves a child makes:
// the real disk lookup, every picture laid into Image1 decoded by our picture
// loader as the window would, and every cue played by the game's real sound
// player. Only the browser and the random numbers are fakes.

#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "media/disk_file_system.h"
#include "sound_module/audio_sink_player.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {

// The board's picture as the window decodes it, to the board's square.
struct DecodedPictures {
  int decoded = 0;
  int refused = 0;
  QImage onShow;
};

class RealMediaGame {
 public:
  explicit RealMediaGame(const std::filesystem::path& mediaRoot);

  DiskFileSystem files;
  std::ostringstream soundErrors;
  AudioSinkPlayer sounds{soundErrors};
  GameFixture fixture{files, 7};
  TForm1& form = fixture.form;
  VirtualClock& clock = fixture.clock;
  std::vector<std::string>& slideCaptions = fixture.slideCaptions;
  DecodedPictures pictures;
  std::set<std::string> played;

  void playWholeGame() { fixture.playWholeGame(); }

  // Whether the sound player has said of every file it was given that it cannot play it.
  bool everySoundReportedUnplayable() const;
  // Whether it said so in one line for each file.
  bool oneLineForEachSound() const;
};

}  // namespace zorvik::testing
