#include "app/game_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace zorvik {

// Each size is read as the PNG it is: a reader left to guess the format would
// load every image plugin installed on the machine first, at start-up.
QIcon gameIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48}) {
    QImageReader reader(QStringLiteral(":/assets/app-icon-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace zorvik
