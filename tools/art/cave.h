#pragma once

// Inside the dragon's cave: rocky walls, treasure, gems and glowing crystals.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

class ArtRandom;

// Fills the whole picture with the cave: a warm inside seen through a rocky arch.
void paintCave(QPainter& p, const QColor& glow, ArtRandom& random);
void paintChest(QPainter& p, QPointF at, double size);
void paintCoinHeap(QPainter& p, QPointF at, double width, ArtRandom& random);
void paintGem(QPainter& p, QPointF centre, double size, const QColor& colour);
void paintCrystal(QPainter& p, QPointF base, double height, double leanDegrees,
                  const QColor& colour);

}  // namespace zorvik
