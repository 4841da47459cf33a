/*
 * Puts together the command line of a practice run and starts the running executable again with
 * it.
 */
#include "progress_view/practice_launch.h"

#include <QCoreApplication>
#include <QProcess>

#include "text/language_code.h"

namespace zorvik {

QStringList practiceArguments(const std::string& player, Language language) {
  QStringList arguments{QStringLiteral("--practice")};
  // The option is left out altogether for an empty name, not passed with an empty value.
  if (!player.empty()) arguments << QStringLiteral("--player") << QString::fromStdString(player);
  arguments << QStringLiteral("--language") << QString::fromLatin1(languageCode(language));
  return arguments;
}

bool startThisProgram(const QStringList& arguments) {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

}  // namespace zorvik
