#pragma once

// "Who is playing?": the window each child of a family or a class meets
// before the board, with a tile for each child in the alphabet of the
// language on show. A click, or Enter or Space on the tile with the focus,
// picks that child; the arrow keys move between the tiles, and typing the
// first letters of a name moves to it. Escape, Ctrl+Q, Ctrl+W or closing the
// window picks no one.

#include <QKeyEvent>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "player_picker/player_tile.h"
#include "text/text_table.h"

namespace zorvik {

// How many pixels square (at 96 dots per inch) each picture of so many
// children is shown: a family's few large, a class's many smaller.
int pickerPictureSide(std::size_t children);

class PlayerPicker : public QWidget {
  Q_OBJECT

 public:
  // The children in the record's order, which the picker sorts.
  PlayerPicker(std::vector<PickerChild> children, Language language, QWidget* parent = nullptr);

  // In the order they show, row by row.
  const std::vector<PlayerTile*>& tiles() const { return tiles_; }
  // The tile of the child of that very name.
  PlayerTile& tileNamed(const QString& name);
  // The child picked, once one is; the window closes as one is.
  const std::optional<QString>& pickedName() const { return picked_; }

 signals:
  void picked(const QString& name);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void pick(const QString& name);
  int focusedTile() const;
  void moveFocusTo(int tile);
  void moveByArrow(int key);
  void typeAhead(const QString& text, quint64 timestamp);

  std::vector<PlayerTile*> tiles_;
  int columns_ = 1;
  std::optional<QString> picked_;
  // The letters typed so far, and when the last came.
  QString typed_;
  quint64 typedAt_ = 0;
};

}  // namespace zorvik
