/*
 * Builds the window around one OwnMedia: the tiles share a set of callbacks, and those that make a
 * change pass its outcome to apply(). That reports a refusal and redraws the one tile, while a new
 * choice in the language box redraws them all. The dialogs are public function members filled in
 * by the constructor, so a caller can replace them once the window is built.
 */
#include "pictures_view/pictures_window.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include "game/picture_numbers.h"
#include "own_media/pack_melody.h"
#include "pictures/upright_picture_file.h"
#include "pictures_view/picture_file.h"
#include "pictures_view/pictures_text_of.h"
#include "progress_view/close_keys.h"
#include "progress_view/throw_away_question.h"
#include "text/language_name.h"

namespace zorvik {
namespace {

constexpr int TilesInARow = 5;
// captionLanguage() turns the box's index back into a language through this array, so the box must
// be filled in the same order.
constexpr Language Languages[] = {Language::Ukrainian, Language::Russian, Language::English};

QString soundPatterns() {
  QStringList patterns;
  for (const std::string& extension : readableSoundExtensions()) {
    patterns << QStringLiteral("*.") + QString::fromStdString(extension);
  }
  return patterns.join(QLatin1Char(' '));
}

}  // namespace

PicturesWindow::PicturesWindow(const MediaPlaces& places, SoundPlayer& sound, Language language,
                               QWidget* parent)
    : QWidget(parent), media_(places), sound_(sound), language_(language) {
  setWindowTitle(picturesTextOf(PicturesText::WindowTitle, language));
  auto* page = new QVBoxLayout(this);
  auto* note = new QLabel(
      picturesTextOf(PicturesText::FolderNote, language)
          .arg(places.ownFolder ? QString::fromStdString((*places.ownFolder / "Bin").string())
                                : QString()),
      this);
  note->setWordWrap(true);
  page->addWidget(note);

  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(new QLabel(picturesTextOf(PicturesText::CaptionsIn, language), this));
  captionLanguage_ = new QComboBox(this);
  for (Language each : Languages) {
    captionLanguage_->addItem(QString::fromStdString(languageName(each, each)));
    if (each == language) captionLanguage_->setCurrentIndex(captionLanguage_->count() - 1);
  }
  languageRow->addWidget(captionLanguage_);
  languageRow->addStretch();
  page->addLayout(languageRow);

  // The dialog members these lambdas call are still empty here; they are read at the click, so
  // filling them in further down, or replacing them later, works.
  const PictureTile::Actions actions{
      [this](int n) {
        const QString file = choosePictureFile();
        if (!file.isEmpty()) apply(n, setPictureFromFile(media_, n, file));
      },
      [this](int n) {
        const QString file = chooseSoundFile();
        if (!file.isEmpty()) apply(n, media_.setMelody(n, file.toStdString()));
      },
      [this](int n) {
        if (auto melody = media_.melody(n)) sound_.play(*melody);
      },
      [this](int n) {
        if (confirmUseTheGames(n)) apply(n, media_.reset(n));
      },
      [this](int n, const QString& caption) {
        // Saved under the language chosen in the box at that moment, which may differ from the
        // window's own.
        apply(n, media_.setCaption(n, captionLanguage(), caption.toStdString()));
      }};
  auto* grid = new QWidget(this);
  auto* tiles = new QGridLayout(grid);
  for (int n = 0; n < PictureFileCount; ++n) {
    auto* tile = new PictureTile(n, actions, grid);
    tile->showFrom(media_, language);
    // Picture 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
    tiles->addWidget(tile, n / TilesInARow, n % TilesInARow);
    // Pushed in number order, since tile() uses the picture number as the index.
    tiles_.push_back(tile);
  }
  auto* scroll = new QScrollArea(this);
  // The scroll area sizes the grid as it takes it, so the tiles must be in place by now.
  scroll->setWidget(grid);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no sideways scroll bar, a narrower area would cut off the last column.
  scroll->setMinimumWidth(grid->sizeHint().width() + 24);
  page->addWidget(scroll);
  resize(grid->sizeHint().width() + 48, 760);

  connect(captionLanguage_, &QComboBox::currentIndexChanged, this, [this] {
    for (PictureTile* tile : tiles_) tile->showFrom(media_, captionLanguage());
  });
  choosePictureFile = [this] {
    // A cancelled dialog gives an empty string, on which the lambdas above change nothing.
    return QFileDialog::getOpenFileName(
        this, picturesTextOf(PicturesText::ReplacePicture, language_), QString(),
        picturesTextOf(PicturesText::Pictures, language_) + QStringLiteral(" (") +
            readablePicturePatterns().join(QLatin1Char(' ')) + QStringLiteral(")"));
  };
  chooseSoundFile = [this] {
    return QFileDialog::getOpenFileName(
        this, picturesTextOf(PicturesText::ReplaceMelody, language_), QString(),
        picturesTextOf(PicturesText::Sounds, language_) + QStringLiteral(" (") + soundPatterns() +
            QStringLiteral(")"));
  };
  confirmUseTheGames = [this](int n) {
    return askBeforeThrowingAway(
        this, {picturesTextOf(PicturesText::UseTheGames, language_),
               picturesTextOf(PicturesText::UseTheGamesQuestion, language_).arg(n),
               picturesTextOf(PicturesText::UseTheGamesGoAhead, language_),
               picturesTextOf(PicturesText::Cancel, language_)});
  };
  closeOnGrownUpKeys(*this);
  showRefusal = [this](const QString& why) {
    QMessageBox::warning(this, picturesTextOf(PicturesText::NotChanged, language_), why);
  };
}

Language PicturesWindow::captionLanguage() const {
  return Languages[captionLanguage_->currentIndex()];
}

void PicturesWindow::apply(int pictureNo, const OwnMediaOutcome& outcome) {
  // A refusal redraws too, so the tile goes back to what media_ holds rather than keep, say, a
  // caption that was not saved.
  if (!outcome.done) showRefusal(QString::fromStdString(outcome.message));
  tile(pictureNo).showFrom(media_, captionLanguage());
}

}  // namespace zorvik
