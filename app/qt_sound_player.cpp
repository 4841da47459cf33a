/*
 * Plays sound files through one cached effect per path. play() asks effectFor(), which checks a
 * file's content on first use and builds its effect through makeEffect(). The cache also remembers
 * refusals, and current_ points into it.
 */
#include "app/qt_sound_player.h"

#include <QUrl>
#include <filesystem>
#include <fstream>

#include "media/wave_check.h"

namespace zorvik {

QtSoundPlayer::QtSoundPlayer(std::ostream& errors) : errors_(errors) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const std::string& foundPath) {
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(foundPath, ignored)) return;
  QSoundEffect* effect = effectFor(foundPath);
  if (effect == nullptr) return;
  if (current_ != nullptr) current_->stop();
  current_ = effect;
  effect->play();
}

QSoundEffect* QtSoundPlayer::effectFor(const std::string& path) {
  const auto known = effects_.find(path);
  if (known != effects_.end()) return known->second.get();
  // The entry exists before the check, so a refused file leaves a null that later calls find
  // without another report.
  std::unique_ptr<QSoundEffect>& effect = effects_[path];
  std::ifstream in(path, std::ios::binary);
  if (isPlayableWave(in)) {
    effect = makeEffect(path);
  } else {
    reportUnplayable(path);
  }
  return effect.get();
}

std::unique_ptr<QSoundEffect> QtSoundPlayer::makeEffect(const std::string& path) {
  auto effect = std::make_unique<QSoundEffect>();
  // Qt reads the file on its own loader thread; should it still refuse a file
  // that passed our look, that shows up later as the Error status.
  QObject::connect(effect.get(), &QSoundEffect::statusChanged, effect.get(),
                   [this, sound = effect.get(), path] {
                     if (sound->status() == QSoundEffect::Error) reportUnplayable(path);
                   });
  // Set after connecting, so a status change during this call is reported too.
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  return effect;
}

void QtSoundPlayer::reportUnplayable(const std::string& path) {
  errors_ << "zorvik: cannot play " << path << std::endl;
}

}  // namespace zorvik
