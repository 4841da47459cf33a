#include "mediagen/pack_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>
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
  ++written_;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    throw std::runtime_error("cannot create the folder of " + path.toStdString());
  }
  // A save file appears whole or not at all, so an interrupted run leaves no
  // half picture that a later run would then keep.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  }
}

}  // namespace zorvik
