#include "player_picker/player_picker.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "player_picker/name_order.h"
#include "text/picker_texts.h"
#include "widgets/game_icon.h"

namespace zorvik {
namespace {

constexpr int QuestionPoints = 26;
constexpr QRgb QuestionColor = qRgb(0x1F, 0x3A, 0x5F);
// The sky of the game's pictures, from its top down to the haze above the hills.
constexpr QRgb SkyTop = qRgb(0x9F, 0xD4, 0xF5);
constexpr QRgb SkyBottom = qRgb(0xEC, 0xF8, 0xE4);
constexpr int Margin = 28;
constexpr int Spacing = 14;

// How the tiles are laid out for a number of children: a family's few large,
// a class of 25 in three rows that fit a screen of 1366 x 768.
struct TileLayout {
  int columns;
  int pictureSide;
};

TileLayout tileLayoutFor(std::size_t children) {
  if (children <= 4) return {static_cast<int>(std::max<std::size_t>(children, 1)), 192};
  if (children <= 8) return {4, 160};
  if (children <= 15) return {5, 128};
  return {9, 96};
}

QLabel* questionLabel(Language language, QWidget* parent) {
  auto* question =
      new QLabel(QString::fromStdString(pickerText(PickerText::Question, language)), parent);
  QFont font = question->font();
  font.setPointSize(QuestionPoints);
  font.setBold(true);
  question->setFont(font);
  QPalette palette = question->palette();
  palette.setColor(QPalette::WindowText, QColor(QuestionColor));
  question->setPalette(palette);
  question->setAlignment(Qt::AlignCenter);
  return question;
}

// A screen reader meets the picker as a window of its own, named by its
// question, where Qt would make a plain widget a filler.
QAccessibleInterface* pickerAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(PlayerPicker::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

int pickerPictureSide(std::size_t children) { return tileLayoutFor(children).pictureSide; }

PlayerPicker::PlayerPicker(std::vector<PickerChild> children, Language language, QWidget* parent)
    : QWidget(parent) {
  static const bool accessibleAsWindow = (QAccessible::installFactory(pickerAccessible), true);
  Q_UNUSED(accessibleAsWindow);
  const QString question = QString::fromStdString(pickerText(PickerText::Question, language));
  setWindowTitle(QString::fromStdString(pickerText(PickerText::WindowTitle, language)));
  setWindowIcon(gameIcon());
  setAccessibleName(question);
  setAccessibleDescription(question);

  // Names the alphabet holds equal keep the order they came in: the record's
  // order of their bytes, as --players lists them.
  const NameOrder order(language);
  std::stable_sort(
      children.begin(), children.end(),
      [&order](const PickerChild& a, const PickerChild& b) { return order(a.name, b.name); });

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(Margin, Margin, Margin, Margin);
  page->setSpacing(Margin);
  page->addWidget(questionLabel(language, this));
  auto* grid = new QGridLayout;
  grid->setSpacing(Spacing);
  const TileLayout layout = tileLayoutFor(children.size());
  columns_ = layout.columns;
  for (const PickerChild& child : children) {
    auto* tile = new PlayerTile(child, layout.pictureSide, this);
    const int index = static_cast<int>(tiles_.size());
    grid->addWidget(tile, index / columns_, index % columns_);
    connect(tile, &QAbstractButton::clicked, this, [this, tile] { pick(tile->name()); });
    tiles_.push_back(tile);
  }
  page->addLayout(grid);
  if (!tiles_.empty()) tiles_.front()->setFocus();

  auto* closeWindow = new QAction(this);
  closeWindow->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
  connect(closeWindow, &QAction::triggered, this, &QWidget::close);
  addAction(closeWindow);
}

PlayerTile& PlayerPicker::tileNamed(const QString& name) {
  return **std::find_if(tiles_.begin(), tiles_.end(),
                        [&name](const PlayerTile* tile) { return tile->name() == name; });
}

void PlayerPicker::pick(const QString& name) {
  picked_ = name;
  emit picked(name);
  close();
}

int PlayerPicker::focusedTile() const {
  const auto found = std::find(tiles_.begin(), tiles_.end(), focusWidget());
  return found == tiles_.end() ? 0 : static_cast<int>(found - tiles_.begin());
}

void PlayerPicker::moveFocusTo(int tile) {
  tiles_[static_cast<std::size_t>(tile)]->setFocus(Qt::OtherFocusReason);
}

void PlayerPicker::keyPressEvent(QKeyEvent* event) {
  if (tiles_.empty()) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      moveByArrow(event->key());
      return;
    default:
      break;
  }
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    typeAhead(text, event->timestamp());
    return;
  }
  QWidget::keyPressEvent(event);
}

// Left and right go along a row and stop at its ends; up and down go to the
// tile above or below, and down from a row over a short last row to its last tile.
void PlayerPicker::moveByArrow(int key) {
  const int count = static_cast<int>(tiles_.size());
  const int now = focusedTile();
  int next = now;
  switch (key) {
    case Qt::Key_Left:
      next = now - 1;
      break;
    case Qt::Key_Right:
      next = now + 1;
      break;
    case Qt::Key_Up:
      next = now - columns_;
      break;
    case Qt::Key_Down:
      next = now / columns_ < (count - 1) / columns_ ? std::min(now + columns_, count - 1) : now;
      break;
  }
  if (next >= 0 && next < count) moveFocusTo(next);
}

// The letters typed within the desktop's pause between keys make one search,
// from the tile with the focus on; a first letter starts past that tile, so
// "А" again goes on from "Анна" to "Андрій". Letters that no name starts with
// start a search of their own.
void PlayerPicker::typeAhead(const QString& text, quint64 timestamp) {
  const auto pause = static_cast<quint64>(QApplication::keyboardInputInterval());
  if (!typed_.isEmpty() && timestamp - typedAt_ > pause) typed_.clear();
  typedAt_ = timestamp;
  const int count = static_cast<int>(tiles_.size());
  const auto search = [&](const QString& letters) {
    const int from = focusedTile() + (letters.size() == text.size() ? 1 : 0);
    for (int step = 0; step < count; ++step) {
      const int tile = (from + step) % count;
      if (tiles_[static_cast<std::size_t>(tile)]->name().startsWith(letters, Qt::CaseInsensitive)) {
        moveFocusTo(tile);
        return true;
      }
    }
    return false;
  };
  typed_ += text;
  if (search(typed_)) return;
  typed_ = text;
  search(typed_);
}

void PlayerPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(SkyTop));
  sky.setColorAt(1, QColor(SkyBottom));
  painter.fillRect(rect(), sky);
}

}  // namespace zorvik
