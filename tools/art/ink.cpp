/*
 * Holds the shared drawing helpers: some build paths, others paint them. The painting ones all end
 * in fill or stroke, which set both pen and brush on every call, so the order of calls does not
 * leak style between them. Those settings stay on the painter afterwards, so code that draws on it
 * directly has to set its own. Coordinates are the painter's own units, with y growing downwards.
 */
#include "tools/art/ink.h"

#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace zorvik::ink {

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double width) {
  p.setBrush(brush);
  // Qt draws a pen of width 0 as a thin hairline, so "no outline" needs NoPen instead.
  if (width > 0) {
    p.setPen(QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
}

void fillShaded(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  // The gradient spans the shape's own box, so a small shape shows the full range from light to
  // dark just as a large one does.
  const QRectF box = path.boundingRect();
  fill(p, path, vertical(box.top(), box.bottom(), colour.lighter(118), colour.darker(112)), width);
}

void fillPlain(QPainter& p, const QPainterPath& path, const QBrush& brush) {
  fill(p, path, brush, 0);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
            Qt::PenCapStyle cap) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
  p.drawPath(path);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath circle(QPointF centre, double r) { return ellipse(centre, r, r); }

QPainterPath polygon(const std::vector<QPointF>& points) {
  QPainterPath path;
  // Needs at least one point, as front() of an empty vector is undefined.
  path.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  path.closeSubpath();
  return path;
}

QPainterPath blob(const std::vector<QPointF>& points) {
  const std::size_t n = points.size();
  QPainterPath path;
  path.moveTo(points[0]);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n = 8, i
    // = 0 gives 7. The list must not be empty.
    const QPointF& p0 = points[(i + n - 1) % n];
    const QPointF& p1 = points[i];
    const QPointF& p2 = points[(i + 1) % n];
    const QPointF& p3 = points[(i + 2) % n];
    // The control points on both sides of a point use the same neighbours, so the curve passes
    // through it without a corner. With p0 = (0, 0), p1 = (6, 0) and p2 = (12, 6) the first
    // control is p1 + (2, 1) = (8, 1).
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  path.closeSubpath();
  return path;
}

QPainterPath taper(const QPainterPath& centreLine, double startWidth, double endWidth) {
  constexpr int Steps = 48;
  std::vector<QPointF> left;
  std::vector<QPointF> right;
  for (int i = 0; i <= Steps; ++i) {
    const double t = static_cast<double>(i) / Steps;
    const QPointF at = centreLine.pointAtPercent(t);
    const double angle = centreLine.angleAtPercent(t) * std::numbers::pi / 180.0;
    // Qt's angles turn counter-clockwise with y pointing down.
    const QPointF normal(-std::sin(angle), -std::cos(angle));
    // From width 20 to 10 the half width is 10 at the start, 7.5 midway and 5 at the end.
    const double half = (startWidth + (endWidth - startWidth) * t) / 2.0;
    left.push_back(at + normal * half);
    right.push_back(at - normal * half);
  }
  QPainterPath path;
  path.moveTo(left.front());
  for (const QPointF& point : left) path.lineTo(point);
  // A rounded tip, so a tail or an arm never ends in a cut.
  const double endAngle = centreLine.angleAtPercent(1.0) * std::numbers::pi / 180.0;
  const QPointF ahead(std::cos(endAngle), -std::sin(endAngle));
  // The tip bulges half of endWidth past the end of the line and lands on the last right-hand
  // point. The right side is then walked backwards, so the outline goes round once without
  // crossing itself.
  path.quadTo(centreLine.pointAtPercent(1.0) + ahead * endWidth, right.back());
  for (auto it = right.rbegin(); it != right.rend(); ++it) path.lineTo(*it);
  path.closeSubpath();
  return path;
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees) {
  std::vector<QPointF> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate at half the tip spacing: 5 points give 10 corners 36 degrees
    // apart. With y downwards, a turn of -90 puts the first tip straight up.
    const double angle = (turnDegrees + 180.0 * i / points) * std::numbers::pi / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    corners.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
  }
  return polygon(corners);
}

QLinearGradient vertical(double top, double bottom, const QColor& from, const QColor& to) {
  // Both ends share x = 0, so the colour depends on y alone and the shape may lie anywhere
  // sideways.
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  return gradient;
}

void eye(QPainter& p, QPointF centre, double radius, QPointF look) {
  fill(p, ellipse(centre, radius * 0.82, radius), Qt::white, std::max(1.5, radius * 0.16));
  const QPointF iris = centre + QPointF(look.x() * radius * 0.3, look.y() * radius * 0.3);
  QRadialGradient irisColour(iris, radius * 0.62);
  irisColour.setColorAt(0, QColor(0x5a, 0x3c, 0x2a));
  irisColour.setColorAt(1, QColor(0x1c, 0x14, 0x20));
  fillPlain(p, ellipse(iris, radius * 0.55, radius * 0.66), irisColour);
  // Both highlights are placed from the iris, not the eye, so they move along with the look.
  fillPlain(p, circle(iris + QPointF(-radius * 0.2, -radius * 0.28), radius * 0.24), Qt::white);
  fillPlain(p, circle(iris + QPointF(radius * 0.22, radius * 0.25), radius * 0.1), Qt::white);
}

void closedEye(QPainter& p, QPointF centre, double radius) {
  QPainterPath lid;
  lid.moveTo(centre + QPointF(-radius, 0));
  lid.quadTo(centre + QPointF(0, radius * 0.9), centre + QPointF(radius, 0));
  stroke(p, lid, Outline, std::max(1.5, radius * 0.22));
}

void smile(QPainter& p, QPointF centre, double width, double depth, double lineWidth) {
  QPainterPath mouth;
  mouth.moveTo(centre + QPointF(-width / 2, 0));
  // A quadratic curve reaches only half way to its control point, so doubling the offset makes the
  // lowest point exactly `depth`.
  mouth.quadTo(centre + QPointF(0, depth * 2), centre + QPointF(width / 2, 0));
  stroke(p, mouth, Outline, lineWidth);
}

void cheek(QPainter& p, QPointF centre, double radius) {
  QRadialGradient blush(centre, radius);
  blush.setColorAt(0, QColor(255, 120, 140, 150));
  blush.setColorAt(1, QColor(255, 120, 140, 0));
  fillPlain(p, circle(centre, radius), blush);
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient light(centre, radius);
  QColor inner = colour;
  QColor outer = colour;
  // Only the alpha falls to 0 at the edge, so the light fades out without a visible rim. The
  // centre keeps the alpha the caller passed in.
  outer.setAlpha(0);
  light.setColorAt(0, inner);
  light.setColorAt(1, outer);
  fillPlain(p, circle(centre, radius), light);
}

}  // namespace zorvik::ink
