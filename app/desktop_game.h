#pragma once

// The game on the desktop: the media pack with a parent's own folder over it,
// the sound module, the browser and clock-seeded random numbers around the window.

#include "app/classroom_view.h"
#include "app/clock_seeded_random.h"
#include "app/desktop_browser.h"
#include "app/game_window.h"
#include "app/sound_module_player.h"
#include "media_folder/disk_media.h"
#include "media_folder/media_places.h"

namespace zorvik {

class DesktopGame {
 public:
  // Needs the QApplication; sets the application's title and icon.
  explicit DesktopGame(const MediaPlaces& places = findMediaPlaces(searchOfThisProgram()));

  // Prepares the first attempt and shows the window, or the classroom view.
  void start(bool fullScreen = false);

  GameWindow& window() { return window_; }

 private:
  DiskMedia media_;
  SoundModulePlayer sounds_{soundModuleBesideProgram()};
  DesktopBrowser browser_;
  ClockSeededRandom random_;
  GameWindow window_;
  ClassroomView classroom_{window_};
};

}  // namespace zorvik
