#pragma once

// The small friends of the forest, the lake and the sky.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

// `at` is where the animal sits or stands; size 1.0 is about 80 pixels tall.
void paintFox(QPainter& p, QPointF at, double size, bool facingLeft);
void paintBunny(QPainter& p, QPointF at, double size, bool facingLeft);
void paintOwl(QPainter& p, QPointF at, double size);
void paintDuckling(QPainter& p, QPointF at, double size, bool facingLeft);
void paintButterfly(QPainter& p, QPointF at, double size, const QColor& wings);
void paintSongbird(QPainter& p, QPointF at, double size, const QColor& feathers, bool facingLeft);

}  // namespace zorvik
