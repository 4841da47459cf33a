#pragma once

// Runs our generator the way a player's script does and reads back what it wrote.

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace zorvik::test {

struct GeneratorRun {
  int exitCode = -1;
  std::string standardError;
};

// Runs zorvik-mediagen with the given arguments.
GeneratorRun runGenerator(const QStringList& arguments);

// A pack generated once per test program into a temporary folder.
const QTemporaryDir& generatedPack();

std::string readBytes(const QString& path);

}  // namespace zorvik::test
