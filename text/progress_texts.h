#pragma once

// The texts of the parent's progress window in the game's three languages.
// "%1", "%2", ... stand for the numbers filled in where a text is shown.

#include <cstdint>
#include <string>

#include "text/text_table.h"

namespace zorvik {

enum class ProgressText {
  WindowTitle,
  PlayerHeading,
  EmptyRecord,
  NotAskedYet,
  Learning,
  Slow,
  RightSoFar,
  Known,
  Mastered,
  FactDetails,
  MedianAnswerTime,
  FactDetailsByShare,
  NeedsPracticeHeading,
  NeedsPracticeItem,
  NeedsPracticeSlowItem,
  NothingNeedsPractice,
  PracticePerDayHeading,
  ExportButton,
  ExportTitle,
  ExportFailed,
  ForgetButton,
  ForgetQuestion,
  Cancel,
  CannotRead,
  SaveCopyButton,
  SaveCopyTitle,
  OpenClassButton,
  TimeLimitLabel,
  TimeLimitSeconds,
  DefaultTimeLimitSeconds,
  NoTimeLimit,
  TimeLimitExplained,
  CannotSaveTimeLimit,
  PractiseNowButton,
  CannotStartPractice,
  QuotedName,
  UnknownPlayer,
  NoAnswersWithoutName,
  PlayerWithoutName,
  ReplaceCopyQuestion,
  ReplaceButton,
  SavedTo,
  ClassFolderLine,
  NoClassFolder,
  ClassFolderExplained,
  ChangeButton,
  ClearButton,
  ClassFolderTitle,
  ClassFolderRefused,
  ForgetPlayerQuestion,
  ForgetGoAhead,
  LockSwitch,
  LockTitle,
  LockQuestion,
  LockWrong,
  LockOpen,
  PlayerLabel,
  AddChildButton,
  RenameChildButton,
  ChildPictureButton,
  GiveNamelessButton,
  RemoveChildButton,
  AddChildTitle,
  ChildNameLabel,
  RenameChildTitle,
  RemoveChildQuestion,
  RemoveGoAhead,
  RemovedTo,
  ChildPictureTitle,
  OwnPictureFile,
  NotAPicture,
  CannotChange,
  NamelessChoice,
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string progressText(ProgressText key, Language language);
// A count of answers with the noun in its right form: "1 answer", "5 відповідей".
std::string answerCount(std::int64_t count, Language language);

}  // namespace zorvik
