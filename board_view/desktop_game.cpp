#include "board_view/desktop_game.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>

#include "board_view/application_title.h"
#include "build_settings.h"
#include "record/record_location.h"
#include "settings/class_folder_setting.h"

namespace zorvik {

namespace {

// Nothing when no class folder is set, or there is no folder for a record.
std::unique_ptr<ClassCopier> copierToClassFolder(const std::string& player) {
  const std::optional<std::filesystem::path> folder = classFolderSetting();
  const std::optional<std::filesystem::path> record = progressFilePath();
  if (!folder || !record) return nullptr;
  return std::make_unique<ClassCopier>(*record, player, *folder, std::cerr);
}

}  // namespace

void DesktopGame::CopiedAnswers::record(const JudgedAnswer& answer) noexcept {
  record_.record(answer);
  if (copier_) copier_->answerCame();
}

DesktopGame::DesktopGame(const MediaPlaces& places, const std::string& player)
    : media_(places),
      player_(player),
      copier_(copierToClassFolder(player)),
      answers_(progressFilePath(), player, std::cerr),
      window_({media_.library(), sounds_, browser_, random_}) {
  window_.form().reportAnswersTo(copiedAnswers_, answerClock_);
  // A table, a practice round or the final is over when its message or the
  // victory banner shows.
  window_.setAfterEachHandler([this] {
    const Phase phase = window_.form().phase();
    if (copier_ && phase != lastPhase_ &&
        (phase == Phase::WaitingForNext || phase == Phase::Victory)) {
      copier_->copyIfAnswersCame();
    }
    lastPhase_ = phase;
  });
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
