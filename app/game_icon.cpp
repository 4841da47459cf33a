#include "app/game_icon.h"

#include <QSize>
#include <QString>

namespace zorvik {

QIcon gameIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48}) {
    icon.addFile(QStringLiteral(":/assets/app-icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace zorvik
