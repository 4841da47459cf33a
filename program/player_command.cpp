#include "program/player_command.h"

#include <chrono>
#include <system_error>

#include "player_picker/name_order.h"
#include "record/progress_record.h"
#include "record/record_location.h"
#include "user_folders/data_home.h"

namespace zorvik {
namespace {

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// What was done, in one line.
std::string doneLine(const PlayerCommand& command, ProgressRecord& record, std::int64_t atMs) {
  const std::string name = command.name.toStdString();
  switch (command.kind) {
    case PlayerCommand::Kind::Add:
      return "The record has a child called '" + record.addPlayer(name) + "' now.";
    case PlayerCommand::Kind::Rename: {
      const std::string child = record.findPlayer(name).value_or(name);
      record.renamePlayer(name, command.newName.toStdString());
      return "'" + child + "' is called '" + trimmedName(command.newName.toStdString()) +
             "' now, with every answer.";
    }
    case PlayerCommand::Kind::Remove: {
      const std::string child = record.findPlayer(name).value_or(name);
      const std::filesystem::path copy = record.removePlayer(name, atMs);
      return "'" + child + "' is removed; a copy of the answers is in " + copy.string();
    }
    case PlayerCommand::Kind::List:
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
  if (!recordFile) {
    errors << "zorvik: there is no folder for the progress record, as " << whyNoDataHome() << '\n';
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
    errors << "zorvik: " << refused.what() << ". Nothing was changed.\n";
    return 1;
  } catch (const std::system_error& error) {
    if (command.kind == PlayerCommand::Kind::Remove) {
      errors << "zorvik: the copy of the child's answers cannot be written: " << error.what()
             << ". Nothing was changed.\n";
    } else {
      errors << "zorvik: the progress record " << recordFile->string()
             << " cannot be changed: " << error.what() << '\n';
    }
    return 1;
  } catch (const std::exception& error) {
    errors << "zorvik: the progress record " << recordFile->string()
           << " cannot be changed: " << error.what() << '\n';
    return 1;
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zorvik
