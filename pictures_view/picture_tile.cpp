/*
 * Lays out the widgets of one picture in a column and fills them from OwnMedia. The constructor
 * only builds and connects them; texts, picture and enabled buttons come from showFrom, which has
 * to be called once before the tile is of use and again after a change. The tile alters no media
 * itself: clicks and finished caption edits leave through the actions, along with the picture's
 * number.
 */
#include "pictures_view/picture_tile.h"

#include <QGridLayout>
#include <QImageReader>
#include <QPixmap>
#include <QVBoxLayout>

#include "game/picture_numbers.h"
#include "pictures_view/pictures_text_of.h"

namespace zorvik {
namespace {

constexpr int Side = 160;

// The picture squeezed into the square, as the board shows it.
QPixmap squareOf(const std::optional<std::string>& file) {
  // Without a file the pixmap is null, which clears whatever the label showed before.
  if (!file) return {};
  QImageReader reader(QString::fromStdString(*file));
  reader.setAutoTransform(true);
  // The aspect ratio is not kept. As the size is square, a quarter turn by the auto-transform
  // leaves it the same.
  reader.setScaledSize(QSize(Side, Side));
  return QPixmap::fromImage(reader.read());
}

}  // namespace

PictureTile::PictureTile(int pictureNo, Actions actions, QWidget* parent)
    : QWidget(parent), pictureNo_(pictureNo) {
  auto* column = new QVBoxLayout(this);
  title_ = new QLabel(this);
  picture_ = new QLabel(this);
  picture_->setFixedSize(Side, Side);
  picture_->setFrameShape(QFrame::Box);
  caption_ = new QLineEdit(this);
  melody_ = new QLabel(this);
  replacePicture_ = new QPushButton(this);
  playMelody_ = new QPushButton(this);
  replaceMelody_ = new QPushButton(this);
  useTheGames_ = new QPushButton(this);
  // The order here is the order on screen, from top to bottom.
  for (QWidget* part :
       std::initializer_list<QWidget*>{title_, picture_, caption_, replacePicture_, melody_,
                                       playMelody_, replaceMelody_, useTheGames_}) {
    column->addWidget(part);
  }
  setFixedWidth(Side + 24);

  // Each lambda holds its own copy of the number and the actions, so nothing refers to the
  // constructor's parameters once it returns.
  const int n = pictureNo_;
  connect(replacePicture_, &QPushButton::clicked, this,
          [actions, n] { actions.replacePicture(n); });
  connect(replaceMelody_, &QPushButton::clicked, this, [actions, n] { actions.replaceMelody(n); });
  connect(playMelody_, &QPushButton::clicked, this, [actions, n] { actions.playMelody(n); });
  connect(useTheGames_, &QPushButton::clicked, this, [actions, n] { actions.useTheGames(n); });
  connect(caption_, &QLineEdit::editingFinished, this, [this, actions, n] {
    // editingFinished also comes when the line merely loses focus. Without this test, passing
    // through the game's caption would send it off as a change.
    if (caption_->isModified()) actions.changeCaption(n, caption_->text());
    caption_->setModified(false);
  });
}

void PictureTile::showFrom(const OwnMedia& media, Language language) {
  language_ = language;
  const auto whose = [language](bool yours) {
    return picturesTextOf(yours ? PicturesText::Yours : PicturesText::TheGames, language);
  };
  title_->setText(picturesTextOf(PicturesText::PictureNumber, language).arg(pictureNo_) +
                  QStringLiteral(" — ") + whose(media.hasOwnPicture(pictureNo_)));
  picture_->setPixmap(squareOf(media.picture(pictureNo_)));
  caption_->setText(QString::fromStdString(media.caption(pictureNo_, language)));
  // Shows a long caption from its beginning instead of its end.
  caption_->setCursorPosition(0);
  caption_->setModified(false);
  QFont font = caption_->font();
  // Italics mark a caption that is the game's and not the parent's.
  font.setItalic(!media.hasOwnCaption(pictureNo_, language));
  caption_->setFont(font);

  // Numbers from PoolPictureCount upwards have no melody: their two melody buttons are disabled,
  // and media is not asked for one.
  const bool hasMelody = pictureNo_ < PoolPictureCount;
  melody_->setText(hasMelody ? picturesTextOf(PicturesText::Melody, language)
                                   .arg(whose(media.hasOwnMelody(pictureNo_)))
                             : picturesTextOf(PicturesText::NoMelody, language));
  playMelody_->setText(QStringLiteral("▶ ") + picturesTextOf(PicturesText::PlayMelody, language));
  // Playing needs a melody that is there now, while replacing only needs a number that can have
  // one.
  playMelody_->setEnabled(hasMelody && media.melody(pictureNo_).has_value());
  replaceMelody_->setText(picturesTextOf(PicturesText::ReplaceMelody, language));
  replaceMelody_->setEnabled(hasMelody);
  replacePicture_->setText(picturesTextOf(PicturesText::ReplacePicture, language));
  useTheGames_->setText(picturesTextOf(PicturesText::UseTheGames, language));
}

}  // namespace zorvik
