#include "generated_pack.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace zorvik::test {

GeneratorRun runGenerator(const QStringList& arguments) {
  QProcess generator;
  generator.start(QStringLiteral(ZORVIK_MEDIAGEN), arguments);
  generator.waitForFinished(60'000);
  return {generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1,
          generator.readAllStandardError().toStdString()};
}

const QTemporaryDir& generatedPack() {
  static const QTemporaryDir* pack = [] {
    auto* dir = new QTemporaryDir;
    const GeneratorRun run = runGenerator({dir->path()});
    if (run.exitCode != 0) throw std::runtime_error("the generator failed: " + run.standardError);
    return dir;
  }();
  return *pack;
}

std::string readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace zorvik::test
