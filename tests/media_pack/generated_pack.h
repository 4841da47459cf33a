#pragma once

// Runs our generator the way a player's script does and reads back what it wrote.

#include <QDir>
#include <QString>
#include <QStringList>
#include <string>

namespace zorvik::test {

struct GeneratorRun {
  int exitCode = -1;  // -1 when the generator did not start, crashed or did not finish
  std::string standardError;
};

// Runs zorvik-mediagen with the given arguments and waits for it to end.
GeneratorRun runGenerator(const QStringList& arguments);

// The pack the test run generated once, before the first of these tests.
const QDir& generatedPack();

std::string readBytes(const QString& path);

}  // namespace zorvik::test
