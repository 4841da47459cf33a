#pragma once

// Fakes of the outside world that record what the game did to it.

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/platform.h"

namespace zorvik::testing {

// Media files by path; a file's content is what openForReading() gives.
class FakeFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;

  void add(const std::string& path, std::string content = {}) { files[path] = std::move(content); }
  // Every picture 0.jpg..39.jpg, every melody and cue: the full media pack.
  void addFullPack();

  std::optional<std::string> find(const std::string& mediaPath) const override;
  std::unique_ptr<std::istream> openForReading(const std::string& foundPath) const override;
};

class FakePictures : public PictureBox {
 public:
  std::vector<std::string> loaded;
  std::set<std::string> undecodable;
  std::string onShow;

  bool load(const std::string& foundPath) override;
};

class FakeSounds : public SoundPlayer {
 public:
  std::vector<std::string> played;
  void play(const std::string& foundPath) override { played.push_back(foundPath); }
};

class FakeBrowser : public WebBrowser {
 public:
  std::vector<std::string> opened;
  void open(const std::string& address) override { opened.push_back(address); }
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace zorvik::testing
