#pragma once

// The output the desktop plays to now. Qt's own list of devices learns of new
// outputs as they come, but keeps the default it found first: headphones that
// become the default mid-game would stay unheard. So each cue asks the sound
// server itself which output is the default, on the player's thread, and
// takes that output from Qt's list.

#include <QAudioDevice>
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace zorvik {

// How long a cue waits for the sound server to answer, from connecting to
// the answer. A running server answers within milliseconds, even on a busy
// machine; a frozen one (stopped in a debugger, or by the system under
// memory pressure) never does, and the player's end waits for the question
// in flight, so this is also the longest a close of the window waits for
// the sound server.
inline constexpr std::chrono::milliseconds SoundServerDeadline{300};

// The name of the output that is the sound server's default now. None when
// the server does not answer within SoundServerDeadline, or stop is asked for
// first: with no server there is nothing to play on, and Qt would wait on the
// window's thread for a frozen one. A frozen server that no longer takes new
// connections refuses them at once, just as when there is no server, so the
// two are not told apart.
std::optional<std::string> askDefaultOutputName(std::stop_token stop = {});

// The output of that name in Qt's list, or Qt's idea of the default when Qt
// does not know it yet; a null device when there is no output at all.
QAudioDevice outputNamed(const std::string& name);

}  // namespace zorvik
