#pragma once

// What the sound player does off the window's thread for each cue: look for
// the file, open and check it, ask the sound server which output is the
// default now, and decode the sound to a format that output takes. A cue that
// a newer one has overtaken is still opened, so a file that cannot be played
// is always reported, but is not decoded.

#include <QAudioDevice>
#include <QAudioFormat>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace zorvik {

struct PreparedCue {
  std::string path;
  // Why the file cannot be played; empty when it can, or when it is missing.
  std::string error;
  // The output it is for, null when there is none.
  QAudioDevice device;
  // Invalid when there is nothing to play: a missing file, no sound device,
  // a sound server that does not answer in time, or overtaken.
  QAudioFormat format;
  std::vector<std::int16_t> samples;
  // The server answered, but Qt's sound engine was not started yet: the
  // window's thread starts it, and the cue is prepared again.
  bool needsSoundEngine = false;
};

// A missing file or a folder is skipped without a word. With no sound output
// the file is still checked. Qt's list of outputs is only looked at once
// soundEngineStarted.
PreparedCue prepareCue(const std::string& path, std::stop_token stop, bool soundEngineStarted);

}  // namespace zorvik
