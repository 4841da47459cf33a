#include "board_view/desktop_game.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>

#include "board_view/application_title.h"
#include "build_settings.h"
#include "record/record_location.h"

namespace zorvik {

DesktopGame::DesktopGame(const MediaPlaces& places, const std::string& player)
    : media_(places),
      player_(player),
      answers_(progressFilePath(), player, std::cerr),
      window_({media_.library(), sounds_, browser_, random_}) {
  window_.form().reportAnswersTo(answers_, answerClock_);
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QGuiApplication::setWindowIcon(window_.windowIcon());
  // Lets the desktop tie the window to its menu entry and icon (Wayland's app id).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(build_settings::DesktopAppId));
}

void DesktopGame::start(bool fullScreen, bool practice, std::optional<Language> language) {
  if (practice) practiceRounds_.emplace(progressFilePath(), player_, answers_);
  window_.formCreate();
  if (practice) practiceRounds_->waitUntilChosen();
  window_.runHandler([&] {
    if (language) window_.form().startInLanguage(*language);
    if (practice) window_.form().startPractice(*practiceRounds_);
  });
  if (fullScreen) {
    classroom_.enter();
  } else {
    window_.showCentred();
  }
}

}  // namespace zorvik
