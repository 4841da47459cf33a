#include "app/desktop_game.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>

#include "app/application_title.h"
#include "build_settings.h"
#include "progress/record_location.h"

namespace zorvik {

DesktopGame::DesktopGame(const std::string& player)
    : answers_(progressFilePath(), player, std::cerr),
      window_({media_, sounds_, browser_, random_}) {
  window_.form().reportAnswersTo(answers_, answerClock_);
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QGuiApplication::setWindowIcon(window_.windowIcon());
  // Lets the desktop tie the window to its menu entry and icon (Wayland's app id).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(build_settings::DesktopAppId));
}

void DesktopGame::start() {
  window_.formCreate();
  window_.showCentred();
}

}  // namespace zorvik
