/*
 * Draws eggs, a two-part nest and a broken shell as paths handed to the ink helpers. Points are
 * offsets from a centre in fractions of one given height or width, so each picture scales with
 * that number. The nest is split so that whatever is painted between paintNestBack and
 * paintNestFront gets the dark rim behind it and the straw in front.
 */
#include "tools/art/eggs.h"

#include "tools/art/ink.h"

namespace zorvik {
namespace {

const QColor Straw(0xc8, 0x92, 0x50);

QPainterPath eggShape(QPointF c, double h) {
  const double w = h * 0.38;
  return ink::blob({c + QPointF(0, -h * 0.5), c + QPointF(w * 0.8, -h * 0.3),
                    c + QPointF(w, h * 0.12), c + QPointF(w * 0.6, h * 0.42),
                    c + QPointF(0, h * 0.5), c + QPointF(-w * 0.6, h * 0.42),
                    c + QPointF(-w, h * 0.12), c + QPointF(-w * 0.8, -h * 0.3)});
}

}  // namespace

void paintEgg(QPainter& p, QPointF c, double h, const QColor& shell, bool cracked) {
  const QPainterPath egg = eggShape(c, h);
  ink::fillShaded(p, egg, shell);
  p.save();
  // The clip cuts off spots that would reach past the shell. The restore below lifts it, so
  // neither the crack nor the caller's next drawing is cut.
  p.setClipPath(egg);
  for (const QPointF& spot :
       {QPointF(-0.15, -0.2), QPointF(0.18, 0.05), QPointF(-0.1, 0.25), QPointF(0.2, -0.3)}) {
    ink::fillPlain(p, ink::circle(c + spot * h, h * 0.07), shell.darker(125));
  }
  ink::fillPlain(p, ink::ellipse(c + QPointF(-h * 0.14, -h * 0.22), h * 0.06, h * 0.12),
                 QColor(255, 255, 255, 110));
  p.restore();
  if (cracked) {
    QPainterPath crack;
    crack.moveTo(c + QPointF(-h * 0.36, -h * 0.02));
    const double steps[] = {-0.22, -0.1, 0.02, 0.14, 0.26, 0.37};
    // Even steps go down and odd ones up: at h = 100 the crack passes (-22, 2), (-10, -10) and (2,
    // 2), measured from the centre.
    for (int i = 0; i < 6; ++i) crack.lineTo(c + QPointF(steps[i] * h, (i % 2 ? -0.1 : 0.02) * h));
    ink::stroke(p, crack, ink::Outline, std::max(2.0, h * 0.025));
  }
}

void paintNestBack(QPainter& p, QPointF c, double w) {
  ink::fillShaded(p, ink::ellipse(c, w / 2, w * 0.16), Straw.darker(130));
}

void paintNestFront(QPainter& p, QPointF c, double w) {
  QPainterPath front;
  front.moveTo(c + QPointF(-w / 2, 0));
  front.cubicTo(c + QPointF(-w * 0.45, w * 0.3), c + QPointF(w * 0.45, w * 0.3),
                c + QPointF(w / 2, 0));
  // The way back dips less than the way out, 0.06 against 0.225 of the width at the middle, which
  // leaves a crescent.
  front.cubicTo(c + QPointF(w * 0.3, w * 0.08), c + QPointF(-w * 0.3, w * 0.08),
                c + QPointF(-w / 2, 0));
  ink::fillShaded(p, front, Straw);
  for (int i = 0; i < 9; ++i) {
    const double x = -0.42 + i * 0.105;
    QPainterPath twig;
    twig.moveTo(c + QPointF(x * w, w * 0.06 + (i % 2) * w * 0.04));
    twig.quadTo(c + QPointF((x + 0.05) * w, w * 0.14),
                c + QPointF((x + 0.1) * w, w * 0.1 + (i % 3) * w * 0.03));
    ink::stroke(p, twig, Straw.darker(150), 2);
  }
}

void paintEggshell(QPainter& p, QPointF c, double w, const QColor& shell) {
  QPainterPath cup;
  cup.moveTo(c + QPointF(-w / 2, 0));
  const double teeth[] = {-0.35, -0.2, -0.05, 0.1, 0.25, 0.4};
  // Even points are tips and odd ones notches, so six points make three tall spikes.
  for (int i = 0; i < 6; ++i) cup.lineTo(c + QPointF(teeth[i] * w, (i % 2 ? 0.02 : -0.14) * w));
  cup.lineTo(c + QPointF(w / 2, 0));
  cup.cubicTo(c + QPointF(w * 0.5, w * 0.55), c + QPointF(-w * 0.5, w * 0.55),
              c + QPointF(-w / 2, 0));
  cup.closeSubpath();
  ink::fillShaded(p, cup, shell);
  ink::fillPlain(p, ink::circle(c + QPointF(w * 0.15, w * 0.2), w * 0.06), shell.darker(125));
  ink::fillPlain(p, ink::circle(c + QPointF(-w * 0.2, w * 0.25), w * 0.05), shell.darker(125));
}

}  // namespace zorvik
