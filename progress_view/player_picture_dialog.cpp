/*
 * Shows the pack's pictures as a grid of buttons and closes as soon as one is pressed or a usable
 * picture file is chosen. Both paths set chosen_ before they accept, so the result is ready when
 * the dialog ends. ownPlayerPicture does the file work without a window: it reads the file
 * upright, refuses an empty picture and returns the middle square as JPEG.
 */
#include "progress_view/player_picture_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/picture_numbers.h"
#include "media_folder/media_pack_format.h"
#include "own_media/baseline_jpeg.h"
#include "own_media/square_picture.h"
#include "pictures/upright_picture_file.h"
#include "text/progress_texts.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

constexpr int PicturesInARow = 8;
constexpr int ShownSide = 56;

}  // namespace

// chosen_ starts as the current picture, so after Cancel it still holds what the child had.
PlayerPictureDialog::PlayerPictureDialog(const QString& name, const PlayerPicture& current,
                                         const PlayerPictureImage& imageOf, Language language,
                                         QWidget* parent)
    : QDialog(parent), language_(language), chosen_(current) {
  const auto textOf = [language](ProgressText key) {
    return QString::fromStdString(progressText(key, language));
  };
  setWindowTitle(textOf(ProgressText::ChildPictureTitle).arg(name));
  auto* page = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const QSize side(ShownSide, ShownSide);
  for (int n = 0; n < PictureFileCount; ++n) {
    auto* button = new QToolButton(this);
    button->setIcon(QPixmap::fromImage(imageOf(PlayerPicture{n, {}}, side)));
    button->setIconSize(side);
    button->setCheckable(true);
    // An own picture keeps a pack number beside its bytes, so the number alone does not decide:
    // with own bytes present no button is pressed in.
    button->setChecked(current.ownJpeg.empty() && current.packPicture == n);
    button->setAccessibleName(QString::number(n));
    connect(button, &QToolButton::clicked, this, [this, n] {
      chosen_ = PlayerPicture{n, {}};
      accept();
    });
    // Row by row: picture 10 goes to row 1, column 2.
    grid->addWidget(button, n / PicturesInARow, n % PicturesInARow);
    // Added in the order of n, so that the index in pack_ is the picture's number, as
    // packPicture() needs.
    pack_.push_back(button);
  }
  page->addLayout(grid);
  auto* buttons = new QDialogButtonBox(this);
  ownFile_ = buttons->addButton(textOf(ProgressText::OwnPictureFile), QDialogButtonBox::ActionRole);
  buttons->addButton(textOf(ProgressText::Cancel), QDialogButtonBox::RejectRole);
  page->addWidget(buttons);
  connect(ownFile_, &QPushButton::clicked, this, [this] { takeOwnFile(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  choosePictureFile = [this, textOf] {
    return QFileDialog::getOpenFileName(this, textOf(ProgressText::OwnPictureFile), QString(),
                                        QStringLiteral("(") +
                                            readablePicturePatterns().join(QLatin1Char(' ')) +
                                            QStringLiteral(")"));
  };
}

// Giving up, or a file that cannot be used, leaves the dialog open with chosen_ unchanged, so
// another choice can be made.
void PlayerPictureDialog::takeOwnFile() {
  const QString file = choosePictureFile();
  if (file.isEmpty()) return;
  std::string error;
  const std::optional<PlayerPicture> own = ownPlayerPicture(file, chosen_, error);
  if (!own) {
    // Both values go into one arg call, so a %2 in the file name is not taken for a place to fill.
    QMessageBox::warning(this, windowTitle(),
                         QString::fromStdString(progressText(ProgressText::NotAPicture, language_))
                             .arg(file, QString::fromStdString(error)));
    return;
  }
  chosen_ = *own;
  accept();
}

std::optional<PlayerPicture> ownPlayerPicture(const QString& file, const PlayerPicture& current,
                                              std::string& error) {
  const std::optional<DecodedImage> upright = readUprightPicture(file, PackPictureSide, error);
  if (!upright) return std::nullopt;
  if (upright->width == 0 || upright->height == 0) {
    error = readerText(inCatalogue("OwnMedia", "the picture is empty"));
    return std::nullopt;
  }
  return PlayerPicture{current.packPicture, baselineJpeg(centredSquare(*upright, PackPictureSide))};
}

}  // namespace zorvik
