/*
 * Builds the note from translated patterns, with the names joined by commas in the order given.
 * Names are compared exactly, so a difference in case alone brings up the note.
 */
#include "progress_view/unknown_player_note.h"

#include <QStringList>
#include <algorithm>

#include "text/progress_texts.h"

namespace zorvik {

QString unknownPlayerNote(const std::string& player, const std::vector<std::string>& names,
                          Language language) {
  if (names.empty() || std::find(names.begin(), names.end(), player) != names.end()) return {};
  const auto textOf = [language](ProgressText key) {
    return QString::fromStdString(progressText(key, language));
  };
  const auto quoted = [&](const std::string& name) {
    return textOf(ProgressText::QuotedName).arg(QString::fromStdString(name));
  };
  QStringList shown;
  for (const std::string& name : names) {
    shown << (name.empty() ? textOf(ProgressText::PlayerWithoutName) : quoted(name));
  }
  const QString list = shown.join(QStringLiteral(", "));
  if (player.empty()) return textOf(ProgressText::NoAnswersWithoutName).arg(list);
  // One arg() call fills both places in a single pass, so a "%2" inside the player's name stays
  // text.
  return textOf(ProgressText::UnknownPlayer).arg(quoted(player), list);
}

}  // namespace zorvik
