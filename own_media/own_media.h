#pragma once

// A parent's own pictures, captions and melodies, in their folder below
// $XDG_DATA_HOME/zorvik, where the game finds them before the pack's. Every
// change is written in the pack's form, whole or not at all; nothing of the
// pack is ever written. Picture numbers outside 0..39, and melody numbers
// outside the pool's 0..37, are refused before any path is made of them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "media/jpeg_decoder.h"
#include "media_folder/media_places.h"
#include "text/text_table.h"

namespace zorvik {

// What came of a change: one line to show, whether or not it was made.
struct OwnMediaOutcome {
  bool done = false;
  std::string message;
  // Not done, but some of it was before the rest failed; the message says
  // which.
  bool partlyDone = false;
};

class OwnMedia {
 public:
  explicit OwnMedia(const MediaPlaces& places);

  // The picture as it is meant to be seen, cut to its middle square and scaled
  // to the pack's side.
  OwnMediaOutcome setPicture(int pictureNo, const DecodedImage& upright);
  OwnMediaOutcome setCaption(int pictureNo, Language language, const std::string& utf8);
  OwnMediaOutcome setMelody(int pictureNo, const std::string& file);
  // The picture, the melody and the captions of the number are the pack's again.
  OwnMediaOutcome reset(int pictureNo);

  // Whether the parent's folder holds a file of its own for the number.
  bool hasOwnPicture(int pictureNo) const;
  bool hasOwnMelody(int pictureNo) const;
  // The file the game shows or plays: the parent's, else the pack's.
  std::optional<std::string> picture(int pictureNo) const;
  std::optional<std::string> melody(int pictureNo) const;
  // The caption the slideshow shows, as UTF-8.
  std::string caption(int pictureNo, Language language) const;
  bool hasOwnCaption(int pictureNo, Language language) const;

 private:
  // A part of a number's media that may be the parent's, such as "the melody".
  struct Part {
    std::string name;
    std::function<bool()> isOwn;
    // Makes it the game's again; empty, or why not.
    std::function<std::string()> giveBack;
  };

  std::optional<std::string> findOwn(const std::string& mediaPath) const;
  std::optional<std::string> findInPack(const std::string& mediaPath) const;
  // Why nothing may be written for the number; empty when it may.
  std::string whyNotWritable(int pictureNo, int numbers) const;
  OwnMediaOutcome replace(const std::string& mediaPath, const std::string& bytes,
                          const std::string& done);
  // Every spelling of the parent's file; empty, or why one stays.
  std::string removeOwn(const std::string& mediaPath);
  std::string resetCaption(int pictureNo, Language language);
  std::vector<Part> partsOf(int pictureNo);

  std::optional<std::filesystem::path> ownFolder_;
  std::optional<std::filesystem::path> pack_;
  // Where the pack was looked for, to say so when there is none.
  std::string packSearched_;
};

}  // namespace zorvik
