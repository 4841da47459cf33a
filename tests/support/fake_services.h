#pragma once

// Stand-ins for the outside world of the game in widget tests: no media files,
// a sound player that can be told to fail, and a fixed sequence of random numbers.

#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/platform.h"

namespace zorvik::fakes {

class NoFiles : public FileSystem {
 public:
  std::optional<std::string> find(const std::string&) const override { return std::nullopt; }
  std::unique_ptr<std::istream> openForReading(const std::string&) const override {
    return nullptr;
  }
};

// Every media path is found, so every cue is handed to the sound player.
class EveryFile : public NoFiles {
 public:
  std::optional<std::string> find(const std::string& mediaPath) const override { return mediaPath; }
};

class RecordingSounds : public SoundPlayer {
 public:
  void play(const std::string& foundPath) override {
    if (failure) throw std::runtime_error(*failure);
    played.push_back(foundPath);
  }
  std::optional<std::string> failure;
  std::vector<std::string> played;
};

// The same numbers in every run, so a failing test fails the same way again.
class FixedSeedRandom : public RandomSource {
 public:
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_{2026};
};

}  // namespace zorvik::fakes
