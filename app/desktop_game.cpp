#include "app/desktop_game.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

#include "app/application_title.h"

namespace zorvik {
namespace {

QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48}) {
    icon.addFile(QStringLiteral(":/assets/app-icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

DesktopGame::DesktopGame() : window_({files_, sounds_, browser_, random_}) {
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QGuiApplication::setWindowIcon(applicationIcon());
}

void DesktopGame::start() {
  window_.formCreate();
  window_.showCentred();
}

}  // namespace zorvik
