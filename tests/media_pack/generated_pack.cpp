/*
 * Runs the generator as a child process to get its exit code and error text, finds the finished
 * pack, and reads whole files as bytes.
 */
#include "generated_pack.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace zorvik::test {
namespace {

constexpr int GeneratorPatienceMs = 120'000;

}  // namespace

GeneratorRun runGenerator(const QStringList& arguments) {
  QProcess generator;
  generator.start(QStringLiteral(ZORVIK_MEDIAGEN), arguments);
  if (!generator.waitForStarted() || !generator.waitForFinished(GeneratorPatienceMs) ||
      generator.exitStatus() != QProcess::NormalExit) {
    generator.kill();
    return {-1, generator.errorString().toStdString()};
  }
  return {generator.exitCode(), generator.readAllStandardError().toStdString()};
}

const QDir& generatedPack() {
  // Checked once; if the lambda throws, the static stays unset and the next call checks again.
  static const QDir pack = [] {
    const QDir dir(QStringLiteral(ZORVIK_TEST_PACK));
    if (!dir.exists(QStringLiteral("Bin/Image/0.jpg"))) {
      throw std::runtime_error("no generated media pack in " + dir.path().toStdString());
    }
    return dir;
  }();
  return pack;
}

std::string readBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads the same as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace zorvik::test
