#include "app/desktop_game.h"

#include <QGuiApplication>
#include <QString>

#include "app/application_title.h"
#include "build_settings.h"

namespace zorvik {

DesktopGame::DesktopGame(const MediaPlaces& places)
    : media_(places), window_({media_.library(), sounds_, browser_, random_}) {
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QGuiApplication::setWindowIcon(window_.windowIcon());
  // Lets the desktop tie the window to its menu entry and icon (Wayland's app id).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(build_settings::DesktopAppId));
}

void DesktopGame::start(bool fullScreen) {
  window_.formCreate();
  if (fullScreen) {
    classroom_.enter();
  } else {
    window_.showCentred();
  }
}

}  // namespace zorvik
