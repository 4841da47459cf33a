#pragma once

// What the sound player does off the window's thread for each cue: open and
// check the file, decode it and bring it to a format the sound device takes.
// A cue that a newer one has overtaken is still opened, so a file that
// cannot be played is always reported, but is not decoded.

#include <QAudioDevice>
#include <QAudioFormat>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace zorvik {

struct PreparedCue {
  std::string path;
  // Why the file cannot be played; empty when it can.
  std::string error;
  // Invalid when there is nothing to play: no sound device, or overtaken.
  QAudioFormat format;
  std::vector<std::int16_t> samples;
};

// A null device means no sound output: the file is still checked.
PreparedCue prepareCue(const std::string& path, const QAudioDevice& device, std::stop_token stop);

}  // namespace zorvik
