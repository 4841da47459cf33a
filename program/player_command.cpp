/*
 * Runs one command on the children of the progress record. The shorter runPlayerCommand supplies
 * this account's record file and the present time; the longer one opens the record, then prints
 * the names itself or lets doneLine make the change and word it. Failures in that work arrive as
 * exceptions, and the catch clauses choose the message by their type.
 */
#include "program/player_command.h"

#include <chrono>
#include <system_error>

#include "player_picker/name_order.h"
#include "record/progress_record.h"
#include "record/record_location.h"
#include "text/reader_language.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

// Milliseconds since the Unix epoch. In the longer runPlayerCommand a parameter of the same name
// hides this function, so the time used there is the caller's.
std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string recordCannotChange(const std::filesystem::path& file, const std::exception& error) {
  return readerText(inCatalogue("Players", "the progress record %1 cannot be changed: %2"),
                    {file.string(), error.what()});
}

// What was done, in one line.
std::string doneLine(const PlayerCommand& command, ProgressRecord& record, std::int64_t atMs) {
  const std::string name = command.name.toStdString();
  switch (command.kind) {
    case PlayerCommand::Kind::Add:
      // Shows the name addPlayer returns, not the text as it was typed.
      return readerText(inCatalogue("Players", "The record has a child called '%1' now."),
                        {record.addPlayer(name)});
    case PlayerCommand::Kind::Rename: {
      // Looked up before the rename, as the old name could not be found after it. When there is no
      // such child the typed name stands in, and renamePlayer decides what becomes of the request.
      const std::string child = record.findPlayer(name).value_or(name);
      record.renamePlayer(name, command.newName.toStdString());
      return readerText(inCatalogue("Players", "'%1' is called '%2' now, with every answer."),
                        {child, trimmedName(command.newName.toStdString())});
    }
    case PlayerCommand::Kind::Remove: {
      const std::string child = record.findPlayer(name).value_or(name);
      // The copy's path comes from the removal itself, so the line is worded only after
      // removePlayer has returned; if it throws, no success is printed.
      const std::filesystem::path copy = record.removePlayer(name, atMs);
      return readerText(inCatalogue("Players", "'%1' is removed; a copy of the answers is in %2"),
                        {child, copy.string()});
    }
    case PlayerCommand::Kind::List:
      // The caller prints the list itself and does not come here for it.
      break;
  }
  return {};
}

}  // namespace

int runPlayerCommand(const PlayerCommand& command, Language language, std::ostream& out,
                     std::ostream& errors) {
  return runPlayerCommand(command, progressFilePath(), language, nowMs(), out, errors);
}

int runPlayerCommand(const PlayerCommand& command,
                     const std::optional<std::filesystem::path>& recordFile, Language language,
                     std::int64_t nowMs, std::ostream& out, std::ostream& errors) {
  // No folder for a record is answered before the try block, whose handlers dereference recordFile
  // for their messages.
  if (!recordFile) {
    errors << "zorvik: "
           << readerText(
                  inCatalogue("Players", "there is no folder for the progress record, as %1"),
                  {whyNoDataHome()})
           << '\n';
    return 1;
  }
  try {
    const std::unique_ptr<ProgressRecord> record = ProgressRecord::openForReading(*recordFile, "");
    if (command.kind == PlayerCommand::Kind::List) {
      std::vector<std::string> names;
      for (const NamedPlayer& child : record->namedPlayers()) names.push_back(child.name);
      for (const std::string& name : inAlphabetOf(names, language)) out << name << '\n';
    } else {
      out << doneLine(command, *record, nowMs) << '\n';
    }
  } catch (const PlayerNameError& refused) {
    errors << "zorvik: "
           << readerText(inCatalogue("CommandLine", "%1. Nothing was changed."), {refused.what()})
           << '\n';
    return 1;
  } catch (const std::system_error& error) {
    // During a removal a system error is told as a failure to write the copy; for the other kinds
    // it is the record that cannot be changed. This clause has to stay ahead of the one for
    // std::exception, its base class, which would otherwise catch the error first.
    if (command.kind == PlayerCommand::Kind::Remove) {
      errors << "zorvik: "
             << readerText(inCatalogue("Players",
                                       "the copy of the child's answers cannot be "
                                       "written: %1. Nothing was changed."),
                           {error.what()})
             << '\n';
    } else {
      errors << "zorvik: " << recordCannotChange(*recordFile, error) << '\n';
    }
    return 1;
  } catch (const std::exception& error) {
    errors << "zorvik: " << recordCannotChange(*recordFile, error) << '\n';
    return 1;
  }
  // Output may sit in a buffer until now, so a full disk or a closed pipe may show only after the
  // flush. The status is then 1, though a change already made to the record stays.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zorvik
