/*
 * Carries out one change to a parent's own media and turns its outcome into a line of text and an
 * exit status, 0 when done and 1 when not.
 */
#include "program/own_media_command.h"

#include "own_media/own_media.h"
#include "pictures_view/picture_file.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

OwnMediaOutcome outcomeOf(const OwnMediaCommand& command, OwnMedia& media) {
  switch (command.kind) {
    case OwnMediaCommand::Kind::SetPicture:
      return setPictureFromFile(media, command.pictureNo, command.file);
    case OwnMediaCommand::Kind::SetCaption:
      return media.setCaption(command.pictureNo, command.language, command.caption.toStdString());
    case OwnMediaCommand::Kind::SetMelody:
      return media.setMelody(command.pictureNo, command.file.toStdString());
    // Shares the return after the switch. A new Kind without a case of its own would land there
    // too and reset the picture.
    case OwnMediaCommand::Kind::Reset:
      break;
  }
  return media.reset(command.pictureNo);
}

}  // namespace

int runOwnMediaCommand(const OwnMediaCommand& command, const MediaPlaces& places, std::ostream& out,
                       std::ostream& errors) {
  OwnMedia media(places);
  const OwnMediaOutcome outcome = outcomeOf(command, media);
  if (!outcome.done) {
    // A change made in part leaves out "Nothing was changed", which would be untrue of it.
    errors << "zorvik: "
           << (outcome.partlyDone
                   ? readerText(inCatalogue("CommandLine", "%1."), {outcome.message})
                   : readerText(inCatalogue("CommandLine", "%1. Nothing was changed."),
                                {outcome.message}))
           << '\n';
    return 1;
  }
  out << outcome.message << '\n';
  return 0;
}

}  // namespace zorvik
