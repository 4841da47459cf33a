#pragma once

// The land under the sky: rolling hills, mountains, trees, flowers and
// mushrooms, in every season.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "tools/art/sky.h"

namespace zorvik {

class ArtRandom;

enum class Season { Spring, Summer, Autumn, Winter };

QColor grassColour(Season season);

// Two rows of soft hills from `horizon` down to the bottom of the picture; the
// near row starts at `nearTop`.
void paintHills(QPainter& p, double horizon, double nearTop, Season season, TimeOfDay time,
                ArtRandom& random);
void paintMountains(QPainter& p, double baseY, const QColor& rock, TimeOfDay time,
                    ArtRandom& random, bool snowCaps = true);
void paintPine(QPainter& p, QPointF base, double height, Season season, TimeOfDay time);
void paintLeafyTree(QPainter& p, QPointF base, double height, Season season, TimeOfDay time,
                    bool fruit = false);
void paintBlossomTree(QPainter& p, QPointF base, double height, TimeOfDay time);
void paintFlower(QPainter& p, QPointF centre, double radius, const QColor& petals);
void paintFlowers(QPainter& p, const QRectF& area, ArtRandom& random, int count);
void paintMushroom(QPainter& p, QPointF base, double height, const QColor& cap);
void paintFallingLeaves(QPainter& p, const QRectF& area, ArtRandom& random, int count);

}  // namespace zorvik
