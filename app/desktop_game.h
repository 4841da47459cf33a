#pragma once

// The game on the desktop: the real files, sounds, browser and clock-seeded
// random numbers around the window.

#include "app/desktop_browser.h"
#include "app/game_window.h"
#include "game/clock_seeded_random.h"
#include "media/disk_file_system.h"
#include "media/qt/qt_sound_player.h"

namespace zorvik {

class DesktopGame {
 public:
  // Needs the QApplication; sets the application's title and icon.
  DesktopGame();

  // Prepares the first attempt and shows the window.
  void start();

 private:
  DiskFileSystem files_;
  QtSoundPlayer sounds_;
  DesktopBrowser browser_;
  ClockSeededRandom random_;
  GameWindow window_;
};

}  // namespace zorvik
