#include "widgets/game_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace zorvik {

// Each size is built into the program as its bare pixels, drawn at build time,
// so the window gets its icon without decoding anything as it opens.
QIcon gameIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48}) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/assets/app-icon-%1.rgba").arg(side)).uncompressedData();
    if (pixels.size() != side * side * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                       QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace zorvik
