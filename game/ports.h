#pragma once

// The outside world as the game's rules see it: the media pack, the browser and
// the random numbers. The desktop hands in the real ones; tests hand in fakes.
// Pictures and sounds are not drawn or played from here: a handler names them
// in the control data (Image1, MediaPlayer1) and the window shows and plays
// them once the handler is done, like every other change.

#include <memory>
#include <optional>
#include <string>

#include "media/caption_file.h"
#include "text/text_table.h"

namespace zorvik {

enum class Cue { CueNewAttempt, CueWrong, CueRight, CueFinalWon };

// The media pack by what each file means to the game. Every file is optional:
// nothing comes back for a file that is not there.
class MediaLibrary {
 public:
  virtual ~MediaLibrary() = default;
  virtual std::optional<std::string> findCue(Cue cue) const = 0;
  // The melody that belongs to a pool picture.
  virtual std::optional<std::string> findMelody(int pictureNo) const = 0;
  virtual std::optional<std::string> findPicture(int pictureNo) const = 0;
  // The slideshow's captions in a language; a file that cannot be read gives
  // no lines.
  virtual std::unique_ptr<CaptionFile> openCaptionFile(Language language) const = 0;
};

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Hands the address to the desktop; silent when nothing can open it.
  virtual void open(const std::string& address) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from 0 to n - 1.
  virtual int below(int n) = 0;
};

struct Platform {
  MediaLibrary& media;
  WebBrowser& browser;
  RandomSource& random;
};

}  // namespace zorvik
