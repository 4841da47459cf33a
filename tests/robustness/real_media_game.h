#pragma once

// A whole game on real media in virtual time: the real disk lookup, our real
// picture loader behind the picture box and the real Qt sound player, with
// the moves a child makes. Only the browser and the random numbers are fakes.

#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/form.h"
#include "media/disk_file_system.h"
#include "app/qt_sound_player.h"
#include "support/fake_platform.h"
#include "support/virtual_clock.h"

namespace zorvik::testing {

// The board's picture box as the window has it: our loader, decoding to the
// board's square.
class LoadedPictureBox : public PictureBox {
 public:
  int decoded = 0;
  int refused = 0;
  QImage onShow;

  bool load(const std::string& foundPath) override;
};

// The real sound player, with a note of every file the game asked it to play.
class RecordedSounds : public SoundPlayer {
 public:
  explicit RecordedSounds(SoundPlayer& player) : player_(player) {}
  std::set<std::string> played;

  void play(const std::string& foundPath) override {
    played.insert(foundPath);
    player_.play(foundPath);
  }

 private:
  SoundPlayer& player_;
};

class RealMediaGame {
 public:
  explicit RealMediaGame(const std::filesystem::path& mediaRoot);

  DiskFileSystem files;
  LoadedPictureBox pictures;
  std::ostringstream soundErrors;
  QtSoundPlayer sounds{soundErrors};
  RecordedSounds recordedSounds{sounds};
  FakeBrowser browser;
  SeededRandom random{7};
  TForm1 form;
  VirtualClock clock;

  // From FormCreate to the victory banner: one table failed and repeated on
  // the way, every other one passed, then the final with its celebration and
  // slideshow. Every handler runs here, so whatever one throws comes out.
  void playWholeGame();

  // The captions the slideshow put over its slides, in order.
  std::vector<std::string> slideCaptions;

  // Whether the sound player has said of every file it was given that it cannot play it.
  bool everySoundReportedUnplayable() const;

 private:
  void playAttempt(int mistakes);
  void click(int cell);
  int askedProduct() const;
  int clickableCell(bool withAskedProduct) const;
  void runUntilIdleNotingCaptions();
};

}  // namespace zorvik::testing
