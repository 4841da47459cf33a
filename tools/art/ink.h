#pragma once

// The house style of our pictures: soft gradient fills inside clean dark
// outlines, big friendly eyes and rosy cheeks.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace zorvik::ink {

inline const QColor Outline{0x2e, 0x2a, 0x40};
inline constexpr double LineWidth = 3.0;

// Fills the path and draws its outline.
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double width = LineWidth);
// Fills with a top-lit gradient from a lighter to a darker shade of the colour.
void fillShaded(QPainter& p, const QPainterPath& path, const QColor& colour,
                double width = LineWidth);
// Fills without an outline (shadows, glows, highlights).
void fillPlain(QPainter& p, const QPainterPath& path, const QBrush& brush);
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
            Qt::PenCapStyle cap = Qt::RoundCap);

QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath circle(QPointF centre, double r);
QPainterPath polygon(const std::vector<QPointF>& points);
// A closed smooth curve through the points (Catmull-Rom turned into cubics).
QPainterPath blob(const std::vector<QPointF>& points);
// A band that follows the curve and narrows from startWidth to endWidth: tails,
// necks, arms and rainbow-free brush strokes.
QPainterPath taper(const QPainterPath& centreLine, double startWidth, double endWidth);
// A star with `points` tips.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

QLinearGradient vertical(double top, double bottom, const QColor& from, const QColor& to);

// A big friendly cartoon eye looking a little towards `look` (-1..1 in x and y).
void eye(QPainter& p, QPointF centre, double radius, QPointF look = {0.25, 0.1});
void closedEye(QPainter& p, QPointF centre, double radius);
void smile(QPainter& p, QPointF centre, double width, double depth, double lineWidth = LineWidth);
void cheek(QPainter& p, QPointF centre, double radius);
// A soft round glow: suns, lanterns, magic, crystals.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour);

}  // namespace zorvik::ink
