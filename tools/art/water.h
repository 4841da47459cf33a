#pragma once

// Lakes and the sea, with boats, an island and its palm tree.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "tools/art/sky.h"

namespace zorvik {

class ArtRandom;

// The lake is an oval; what stands in it is painted after it.
void paintLake(QPainter& p, const QRectF& area, TimeOfDay time, ArtRandom& random);
// The sea from the horizon down to the bottom of the picture.
void paintSea(QPainter& p, double horizon, TimeOfDay time, ArtRandom& random);
// Rings of ripples around something floating or swimming at `centre`.
void paintRipples(QPainter& p, QPointF centre, double width);
// A glittering path of light on the water under the sun or the moon.
void paintLightPath(QPainter& p, double x, double top, double bottom, const QColor& light);
void paintRowingBoat(QPainter& p, QPointF at, double size, const QColor& hull);
void paintSailboat(QPainter& p, QPointF at, double size, const QColor& sail);
void paintIsland(QPainter& p, QPointF centre, double width, TimeOfDay time);
void paintPalm(QPainter& p, QPointF base, double height, TimeOfDay time);

}  // namespace zorvik
