#pragma once

// The game's window in widget tests: its outside world is media files held in
// memory (none until a test adds them), a sound player that records, the
// desktop's browser and fixed random numbers.

#include "board_view/desktop_browser.h"
#include "board_view/game_window.h"
#include "media_folder/media_folder.h"
#include "tests/support/fakes.h"

namespace zorvik::testing {

struct TestWindow {
  FakeFiles files;
  MediaFolder media{files};
  RecordingSounds sounds;
  DesktopBrowser browser;
  SeededRandom random;
  GameWindow window{{media, sounds, browser, random}};
  TForm1& form = window.form();
};

}  // namespace zorvik::testing
