#pragma once

// Dragon eggs with spots, the nest that holds them and the shells left behind.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

// `cracked` draws a zigzag crack: this one is about to hatch.
void paintEgg(QPainter& p, QPointF centre, double height, const QColor& shell, bool cracked);
void paintNestBack(QPainter& p, QPointF centre, double width);
void paintNestFront(QPainter& p, QPointF centre, double width);
// The lower half of a hatched egg, drawn in front of the baby sitting in it.
void paintEggshell(QPainter& p, QPointF centre, double width, const QColor& shell);

}  // namespace zorvik
