#include "media/qt/qt_sound_player.h"

#include <QFileInfo>
#include <QUrl>
#include <iostream>

namespace zorvik {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const std::string& foundPath) {
  if (!QFileInfo(QString::fromStdString(foundPath)).isFile()) return;
  QSoundEffect& effect = effectFor(foundPath);
  if (current_ != nullptr) current_->stop();
  current_ = &effect;
  effect.play();
}

QSoundEffect& QtSoundPlayer::effectFor(const std::string& path) {
  auto& slot = effects_[path];
  if (!slot) {
    slot = std::make_unique<QSoundEffect>();
    QSoundEffect* effect = slot.get();
    // The file is read on Qt's loader thread; a broken one shows up later as
    // the Error status, once for the life of the effect.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, path] {
      if (effect->status() == QSoundEffect::Error) {
        std::cerr << "zorvik: cannot play " << path << '\n';
      }
    });
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  return *slot;
}

}  // namespace zorvik
