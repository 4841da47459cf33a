#pragma once

// The texts of a teacher's class window in the game's three languages. "%1",
// "%2", ... stand for what is filled in where a text is shown.

#include <string>

#include "text/text_table.h"

namespace zorvik {

enum class ClassText {
  WindowTitle,
  FolderHeading,
  Reading,
  ChildColumn,
  KnownColumn,
  AnswersColumn,
  LastPlayedColumn,
  NeedsPracticeColumn,
  MachinesColumn,
  MachinesColumnDetails,
  ClassGridHeading,
  ClassGridKey,
  ClassFactDetails,
  ChildrenInState,
  ChildGridHeading,
  ChooseChild,
  ChildGridKey,
  UnreadHeading,
  UnfinishedCopy,
  NoRecords,
  FolderUnreadable,
  Count,  // how many keys there are; stays last
};

// The entry of a key in a language, as UTF-8.
std::string classText(ClassText key, Language language);

}  // namespace zorvik
