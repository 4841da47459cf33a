/*
 * Puts generated files on disk, leaving existing ones alone when called through the pack writer.
 * It checks the path first and runs the maker only if nothing is there, so kept files cost no
 * painting or rendering. Both counters feed the caller's final report.
 */
#include "tools/mediagen/pack_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zorvik {

PackWriter::PackWriter(QString root) : root_(std::move(root)) {}

void PackWriter::writeIfMissing(const QString& relativePath,
                                const std::function<QByteArray()>& make) {
  const QString path = QDir(root_).filePath(relativePath);
  if (QFileInfo::exists(path)) {
    ++kept_;
    return;
  }
  writeFile(path, make());
  // Counted only after the write succeeded, since a failure throws past this line.
  ++written_;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    throw std::runtime_error("cannot create the folder of " + path.toStdString());
  }
  // Written beside and then renamed into place, so an interrupted run leaves no
  // half picture that a later run would then keep.
  const QString part = path + ".part";
  QFile file(part);
  // The flush brings out errors that buffering would hide, before the rename replaces anything.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    throw std::runtime_error("cannot write " + part.toStdString() + ": " +
                             file.errorString().toStdString());
  }
  file.close();
  std::error_code error;
  std::filesystem::rename(part.toStdString(), path.toStdString(), error);
  if (error) {
    QFile::remove(part);
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + error.message());
  }
}

}  // namespace zorvik
