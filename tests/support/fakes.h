#pragma once

// Fakes of the outside world that record what the game did to it.

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ports.h"
#include "media/file_system.h"
#include "sound_player/sound_player.h"

namespace zorvik::testing {

// Media files by path, held in memory; a file's content is what
// openForReading() gives.
class FakeFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;

  void add(const std::string& path, std::string content = {}) { files[path] = std::move(content); }
  // Every file of a full media pack, empty.
  void addFullPack();

  std::optional<std::string> find(const std::string& mediaPath) const override;
  std::unique_ptr<std::istream> openForReading(const std::string& foundPath) const override;
};

class FakeBrowser : public WebBrowser {
 public:
  std::vector<std::string> opened;
  void open(const std::string& address) override { opened.push_back(address); }
};

// Records every sound it is given; told to, it fails as a broken sound device would.
class RecordingSounds : public SoundPlayer {
 public:
  void play(const std::string& foundPath) override {
    if (failure) throw std::runtime_error(*failure);
    played.push_back(foundPath);
  }
  std::optional<std::string> failure;
  std::vector<std::string> played;
};

// The same numbers in every run with the same seed, so a failing test fails
// the same way again.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed = 2026) : engine_(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace zorvik::testing
