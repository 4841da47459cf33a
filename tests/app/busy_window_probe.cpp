// The game as the desktop runs it, made busy the moment its window shows: a
// 12-megapixel progressive photo loaded three times under the board, so one
// decodes while two wait, and a first cue, so the sound module starts to
// load. Says "busy" on stdout then, and runs until its window is closed.
// The photo and the cue are written to the working directory.

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "board_view/desktop_game.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/wave_writer.h"

namespace {

constexpr int PhotoLoads = 3;

void writeFile(const std::filesystem::path& path, const char* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::filesystem::path photo = std::filesystem::absolute("photo.jpg");
  const std::vector<std::uint8_t> photoBytes =
      zorvik::testing::encodeSampleJpeg({4000, 3000, zorvik::testing::JpegKind::Progressive, 90});
  writeFile(photo, reinterpret_cast<const char*>(photoBytes.data()), photoBytes.size());
  const std::filesystem::path cue = std::filesystem::absolute("cue.wav");
  const std::string cueBytes = zorvik::testing::shortTone();
  writeFile(cue, cueBytes.data(), cueBytes.size());

  QApplication application(argc, argv);
  zorvik::DesktopGame game;
  game.start();
  QTimer::singleShot(0, [&] {
    zorvik::GameWindow& window = game.window();
    for (int load = 0; load < PhotoLoads; ++load) {
      window.runHandler([&] { window.form().Image1.load(photo.string()); });
    }
    window.runHandler([&] { window.form().MediaPlayer1.play(cue.string()); });
    std::cout << "busy" << std::endl;
  });
  return application.exec();
}
