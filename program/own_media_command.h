#pragma once

// The changes to a parent's own pictures, captions and melodies that the
// command line asks for, for scripts and tests. They need no display.

#include <QString>
#include <ostream>

#include "media_folder/media_places.h"
#include "text/text_table.h"

namespace zorvik {

struct OwnMediaCommand {
  enum class Kind { SetPicture, SetCaption, SetMelody, Reset };
  Kind kind = Kind::Reset;
  int pictureNo = 0;
  // The picture or sound file.
  QString file;
  Language language = Language::English;
  QString caption;
};

// Makes the change and says in one line what came of it, on `out` when it was
// made and on `errors` when not; the program's exit status.
int runOwnMediaCommand(const OwnMediaCommand& command, const MediaPlaces& places, std::ostream& out,
                       std::ostream& errors);

}  // namespace zorvik
