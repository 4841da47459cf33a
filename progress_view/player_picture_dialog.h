#pragma once

// The choice of a child's picture: the pack's 40 in a small grid, the one the
// child has now pressed in, or a parent's own picture file, cut to its middle
// square as the parent's own pictures of the pack are.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QToolButton>
#include <functional>
#include <optional>
#include <vector>

#include "record/progress_record.h"
#include "text/text_table.h"

namespace zorvik {

// The picture of a child as it shows, `side` pixels square; a null image for
// one that cannot be read.
using PlayerPictureImage = std::function<QImage(const PlayerPicture& picture, QSize side)>;

class PlayerPictureDialog : public QDialog {
  Q_OBJECT

 public:
  PlayerPictureDialog(const QString& name, const PlayerPicture& current,
                      const PlayerPictureImage& imageOf, Language language,
                      QWidget* parent = nullptr);

  // The parent's own picture file; empty to give up. A file dialog by default.
  std::function<QString()> choosePictureFile;

  // The picture chosen, once the dialog is accepted.
  const PlayerPicture& chosen() const { return chosen_; }
  QToolButton& packPicture(int pictureNo) { return *pack_[static_cast<std::size_t>(pictureNo)]; }
  QPushButton& ownFileButton() { return *ownFile_; }

 private:
  void takeOwnFile();

  Language language_;
  PlayerPicture chosen_;
  std::vector<QToolButton*> pack_;
  QPushButton* ownFile_;
};

// The parent's picture file as a child's picture: its middle square as JPEG
// bytes, over the pack's picture `current` had. Nothing, and why in `error`,
// for a file that is no picture.
std::optional<PlayerPicture> ownPlayerPicture(const QString& file, const PlayerPicture& current,
                                              std::string& error);

}  // namespace zorvik
