#pragma once

// The people of our fairy tale, with big heads and kind faces: the knight
// (the dragon hunter who makes friends instead), the princess and the wizard.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

enum class KnightHolds { Sword, Banner, Nothing };

struct Knight {
  QPointF at;         // between the feet
  double size = 1.0;  // 1.0 is about 180 pixels tall
  bool facingLeft = false;
  QColor tabard = QColor(0x3a, 0x78, 0xd8);
  QColor plume = QColor(0xe8, 0x40, 0x50);
  KnightHolds holds = KnightHolds::Sword;
  bool waving = false;
};

struct Princess {
  QPointF at;
  double size = 1.0;
  bool facingLeft = false;
  QColor gown = QColor(0xff, 0x9c, 0xc8);
  QColor hair = QColor(0xf8, 0xd0, 0x58);
  bool waving = false;
};

struct Wizard {
  QPointF at;
  double size = 1.0;
  bool facingLeft = false;
  QColor robe = QColor(0x58, 0x5c, 0xd8);
  bool staffRaised = false;
};

void paintKnight(QPainter& p, const Knight& knight);
void paintPrincess(QPainter& p, const Princess& princess);
void paintWizard(QPainter& p, const Wizard& wizard);

}  // namespace zorvik
