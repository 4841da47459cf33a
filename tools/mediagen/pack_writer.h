#pragma once

// Writes the files of the media pack below a root folder without ever touching a
// file that is already there: a parent who dropped in their own picture, sound or
// caption file keeps it.

#include <QByteArray>
#include <QString>
#include <functional>

namespace zorvik {

class PackWriter {
 public:
  explicit PackWriter(QString root);

  // Makes the bytes and writes them only when nothing stands at the path yet,
  // creating folders on the way. Throws std::runtime_error when it cannot write.
  void writeIfMissing(const QString& relativePath, const std::function<QByteArray()>& make);

  int writtenCount() const { return written_; }
  int keptCount() const { return kept_; }

 private:
  QString root_;
  int written_ = 0;
  int kept_ = 0;
};

// Writes the file whether or not it exists (for build products, not for Bin/).
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace zorvik
