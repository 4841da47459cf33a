/*
 * Changes and looks up the parent's own files, with the pack as the fallback for reading. A setter
 * first asks whyNotWritable, then makes the complete bytes in memory, and only then hands them to
 * replace, so refused input never reaches the disk. Captions differ from pictures and melodies:
 * one file holds a language's lines for all numbers, so changing or resetting one caption rewrites
 * the file around that line. No path that was found is kept between calls; each lookup starts anew
 * from the two folders.
 */
#include "own_media/own_media.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "media/disk_file_system.h"
#include "media_folder/media_pack_format.h"
#include "media_folder/media_pack_layout.h"
#include "own_media/baseline_jpeg.h"
#include "own_media/file_replacement.h"
#include "own_media/own_captions.h"
#include "own_media/pack_melody.h"
#include "own_media/square_picture.h"
#include "text/reader_language.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr Language Languages[] = {Language::Ukrainian, Language::Russian, Language::English};

bool sameFolder(const fs::path& a, const fs::path& b) {
  // With an error_code a folder that does not exist gives false instead of an exception. Two paths
  // that reach one folder through a link count as the same.
  std::error_code failure;
  return fs::equivalent(a, b, failure);
}

OwnMediaOutcome refused(std::string why) { return {false, std::move(why)}; }

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      list += i + 1 == names.size() ? readerText(inCatalogue("OwnMedia", " and "))
                                    : readerText(inCatalogue("OwnMedia", ", "));
    }
    list += names[i];
  }
  return list;
}

// A reset that failed after some parts were given back: why, then what is the
// game's again and what is still the parent's.
OwnMediaOutcome resetHalfWay(std::string why, const std::vector<std::string>& givenBack,
                             const std::vector<std::string>& stillOwn) {
  // Nothing has changed yet, so this is a plain refusal and partlyDone stays false.
  if (givenBack.empty()) return refused(std::move(why));
  std::string message = readerText(inCatalogue("OwnMedia", "%1. Given back to the game: %2"),
                                   {why, listed(givenBack)});
  if (!stillOwn.empty()) {
    message =
        readerText(inCatalogue("OwnMedia", "%1; still yours: %2"), {message, listed(stillOwn)});
  }
  return {false, std::move(message), true};
}

// "the Ukrainian caption", as a part of a number's media.
std::string captionPart(Language language) {
  switch (language) {
    case Language::Russian:
      return readerText(inCatalogue("OwnMedia", "the Russian caption"));
    case Language::English:
      return readerText(inCatalogue("OwnMedia", "the English caption"));
    case Language::Ukrainian:
      break;
  }
  return readerText(inCatalogue("OwnMedia", "the Ukrainian caption"));
}

std::string captionDone(int pictureNo, Language language) {
  const std::string number = std::to_string(pictureNo);
  switch (language) {
    case Language::Russian:
      return readerText(inCatalogue("OwnMedia", "Caption %1 in Russian is now yours"), {number});
    case Language::English:
      return readerText(inCatalogue("OwnMedia", "Caption %1 in English is now yours"), {number});
    case Language::Ukrainian:
      break;
  }
  return readerText(inCatalogue("OwnMedia", "Caption %1 in Ukrainian is now yours"), {number});
}

// The lines the game reads with the line of the number changed.
std::vector<std::string> withLine(std::vector<std::string> lines, int pictureNo,
                                  const std::string& line) {
  // The index is not checked here: lines must already reach pictureNo, which setCaption ensures by
  // resizing to CaptionLineCount.
  lines[static_cast<std::size_t>(pictureNo)] = line;
  return lines;
}

}  // namespace

OwnMedia::OwnMedia(const MediaPlaces& places)
    : ownFolder_(places.ownFolder),
      pack_(places.pack),
      packSearched_(placesSearchedForPack(places)) {}

std::optional<std::string> OwnMedia::findOwn(const std::string& mediaPath) const {
  if (!ownFolder_) return std::nullopt;
  return DiskFileSystem(*ownFolder_).find(mediaPath);
}

std::optional<std::string> OwnMedia::findInPack(const std::string& mediaPath) const {
  if (!pack_) return std::nullopt;
  return DiskFileSystem(*pack_).find(mediaPath);
}

// The gate that the three setters and reset pass before they build a path. numbers is a count, so
// 38 admits 0 to 37. An empty answer also promises that ownFolder_ is set, which replace and
// resetCaption rely on when they dereference it.
std::string OwnMedia::whyNotWritable(int pictureNo, int numbers) const {
  if (pictureNo < 0 || pictureNo >= numbers) {
    return readerText(
        inCatalogue("OwnMedia", "there is no number %1 here; the numbers go from 0 to %2"),
        {std::to_string(pictureNo), std::to_string(numbers - 1)});
  }
  if (!ownFolder_) {
    return readerText(inCatalogue("OwnMedia", "%1, so there is no folder for your own files"),
                      {whyNoDataHome()});
  }
  // The two can meet when the program is started in the parent's own folder: the Bin there is then
  // taken as the pack, and a write would change the pack itself.
  if (pack_ && sameFolder(*ownFolder_, *pack_)) {
    return readerText(
        inCatalogue("OwnMedia", "%1 is the media pack's folder, which is never written"),
        {ownFolder_->string()});
  }
  return {};
}

OwnMediaOutcome OwnMedia::replace(const std::string& mediaPath, const std::string& bytes,
                                  const std::string& done) {
  const fs::path target = *ownFolder_ / mediaPath;
  std::string error = replaceFile(target, bytes);
  if (!error.empty()) return refused(std::move(error));
  return {true, readerText(inCatalogue("OwnMedia", "%1: %2"), {done, target.string()})};
}

std::string OwnMedia::removeOwn(const std::string& mediaPath) {
  // Lookup ignores letter case, and 12.jpg and 12.JPG can lie side by side, so each turn removes
  // one spelling and looks again until none is found. A file that cannot be removed ends the loop
  // through the return.
  while (const std::optional<std::string> file = findOwn(mediaPath)) {
    std::error_code failure;
    fs::remove(*file, failure);
    if (failure) {
      return readerText(inCatalogue("OwnMedia", "%1 cannot be removed: %2"),
                        {*file, failure.message()});
    }
  }
  return {};
}

OwnMediaOutcome OwnMedia::setPicture(int pictureNo, const DecodedImage& upright) {
  std::string why = whyNotWritable(pictureNo, PictureFileCount);
  if (!why.empty()) return refused(std::move(why));
  // centredSquare requires sides other than 0, so an empty picture must stop here.
  if (upright.width == 0 || upright.height == 0) {
    return refused(readerText(inCatalogue("OwnMedia", "the picture is empty")));
  }
  return replace(
      picturePath(pictureNo), baselineJpeg(centredSquare(upright, PackPictureSide)),
      readerText(inCatalogue("OwnMedia", "Picture %1 is now yours"), {std::to_string(pictureNo)}));
}

OwnMediaOutcome OwnMedia::setCaption(int pictureNo, Language language, const std::string& utf8) {
  std::string why = whyNotWritable(pictureNo, CaptionLineCount);
  if (why.empty()) why = whyNotACaption(utf8);
  // The parent's caption file carries the pack's other lines, and without
  // them would hide the pack's captions once the pack is found.
  if (why.empty() && !pack_) {
    why = readerText(inCatalogue("OwnMedia",
                                 "no media pack in %1, whose other captions must stand beside "
                                 "yours; start zorvik in a folder that holds Bin, or reinstall "
                                 "the package"),
                     {packSearched_});
  }
  if (!why.empty()) return refused(std::move(why));
  const std::string path = captionFilePath(language);
  std::vector<std::string> lines = captionLinesIn(findInPack(path));
  const std::vector<std::string> own = captionLinesIn(findOwn(path));
  lines.resize(static_cast<std::size_t>(CaptionLineCount));
  // The copy fits because captionLinesIn returns at most CaptionLineCount lines, the size lines
  // has just been given.
  std::copy(own.begin(), own.end(), lines.begin());
  return replace(path, captionFileBytes(withLine(lines, pictureNo, utf8)),
                 captionDone(pictureNo, language));
}

OwnMediaOutcome OwnMedia::setMelody(int pictureNo, const std::string& file) {
  // The pool's tighter limit refuses 38 and 39, so the fanfare in 39.wav cannot be replaced as if
  // it were a picture's melody.
  std::string why = whyNotWritable(pictureNo, PoolPictureCount);
  if (!why.empty()) return refused(std::move(why));
  std::string error;
  const std::optional<std::string> wav = packMelodyFrom(file, error);
  if (!wav) return refused(std::move(error));
  return replace(
      melodyPath(pictureNo), *wav,
      readerText(inCatalogue("OwnMedia", "Melody %1 is now yours"), {std::to_string(pictureNo)}));
}

std::string OwnMedia::resetCaption(int pictureNo, Language language) {
  const std::string path = captionFilePath(language);
  const std::optional<std::string> ownFile = findOwn(path);
  if (!ownFile) return {};
  std::vector<std::string> pack = captionLinesIn(findInPack(path));
  std::vector<std::string> own = captionLinesIn(ownFile);
  // Both are brought to one length so that the indexing stays in bounds, and so that a file
  // lacking only its last empty lines still compares equal.
  pack.resize(static_cast<std::size_t>(CaptionLineCount));
  own.resize(static_cast<std::size_t>(CaptionLineCount));
  own[static_cast<std::size_t>(pictureNo)] = pack[static_cast<std::size_t>(pictureNo)];
  if (own == pack) return removeOwn(path);
  return replaceFile(*ownFolder_ / path, captionFileBytes(own));
}

std::vector<OwnMedia::Part> OwnMedia::partsOf(int pictureNo) {
  // The closures hold this, so the parts must not outlive the object. Their order is the order in
  // which reset gives them back and names them.
  std::vector<Part> parts{{readerText(inCatalogue("OwnMedia", "the picture")),
                           [this, pictureNo] { return hasOwnPicture(pictureNo); },
                           [this, pictureNo] { return removeOwn(picturePath(pictureNo)); }}};
  // 38 and 39 have no melody: 39.wav is the fanfare of the won final.
  if (pictureNo < PoolPictureCount) {
    parts.push_back({readerText(inCatalogue("OwnMedia", "the melody")),
                     [this, pictureNo] { return hasOwnMelody(pictureNo); },
                     [this, pictureNo] { return removeOwn(melodyPath(pictureNo)); }});
  }
  for (Language language : Languages) {
    parts.push_back({captionPart(language),
                     [this, pictureNo, language] { return hasOwnCaption(pictureNo, language); },
                     [this, pictureNo, language] { return resetCaption(pictureNo, language); }});
  }
  return parts;
}

OwnMediaOutcome OwnMedia::reset(int pictureNo) {
  std::string why = whyNotWritable(pictureNo, PictureFileCount);
  if (!why.empty()) return refused(std::move(why));
  const std::vector<Part> parts = partsOf(pictureNo);
  std::vector<std::string> givenBack;
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    // Asked before giveBack, after which the answer could no longer tell; a part that was the
    // pack's all along is not named as given back.
    const bool wasOwn = part->isOwn();
    // Run for parts that are not the parent's too: where there is no file it succeeds without
    // doing anything, and a caption file equal to the pack's is cleared away.
    why = part->giveBack();
    if (!why.empty()) {
      std::vector<std::string> stillOwn;
      // Starts at the part that failed and asks each one again. If the melody cannot be removed,
      // the picture before it is left out, and the melody and each caption are listed only if they
      // are still the parent's.
      for (auto left = part; left != parts.end(); ++left) {
        if (left->isOwn()) stillOwn.push_back(left->name);
      }
      return resetHalfWay(std::move(why), givenBack, stillOwn);
    }
    if (wasOwn) givenBack.push_back(part->name);
  }
  return {true,
          readerText(inCatalogue("OwnMedia",
                                 "Picture %1, its melody and its captions are the game's again"),
                     {std::to_string(pictureNo)})};
}

bool OwnMedia::hasOwnPicture(int pictureNo) const {
  return findOwn(picturePath(pictureNo)).has_value();
}

bool OwnMedia::hasOwnMelody(int pictureNo) const {
  return findOwn(melodyPath(pictureNo)).has_value();
}

std::optional<std::string> OwnMedia::picture(int pictureNo) const {
  if (auto own = findOwn(picturePath(pictureNo))) return own;
  return findInPack(picturePath(pictureNo));
}

std::optional<std::string> OwnMedia::melody(int pictureNo) const {
  if (auto own = findOwn(melodyPath(pictureNo))) return own;
  return findInPack(melodyPath(pictureNo));
}

// The choice is made by file, not by line: once the parent has a caption file the pack's is not
// consulted, and a line it lacks comes back as empty text.
std::string OwnMedia::caption(int pictureNo, Language language) const {
  const std::string path = captionFilePath(language);
  std::optional<std::string> file = findOwn(path);
  if (!file) file = findInPack(path);
  const std::vector<std::string> lines = captionLinesIn(file);
  const auto line = static_cast<std::size_t>(pictureNo);
  return line < lines.size() ? lines[line] : std::string();
}

// A caption file holds the lines of all numbers, so its presence says nothing about one of them. A
// line counts as the parent's when its text differs from the pack's or the pack has no such line.
bool OwnMedia::hasOwnCaption(int pictureNo, Language language) const {
  const std::string path = captionFilePath(language);
  const std::vector<std::string> own = captionLinesIn(findOwn(path));
  const auto line = static_cast<std::size_t>(pictureNo);
  if (line >= own.size()) return false;
  const std::vector<std::string> pack = captionLinesIn(findInPack(path));
  return line >= pack.size() || own[line] != pack[line];
}

}  // namespace zorvik
