/*
 * Paints the knight, the princess and the wizard as stacks of flat shapes, back to front, so
 * whatever is painted later hides what lies under it. Each figure is laid out in its own units,
 * with the origin between the feet and negative y going up. begin() saves the painter and moves it
 * to the figure's place, and the closing restore() hands it back as it was. Nothing is remembered
 * from one figure to the next. Reordering two fills changes which part is in front.
 */
#include "tools/art/people.h"

#include "tools/art/ink.h"

namespace zorvik {
namespace {

const QColor Skin(0xff, 0xdc, 0xc0);
const QColor Steel(0xc8, 0xd0, 0xdc);
const QColor Gold(0xff, 0xcc, 0x3a);

// The control point sits 4 units below the middle of the line, which makes the limb sag by 2 units
// halfway. The far end gets 85% of the given width: a leg of 15 is passed on as 15 and 12.75.
QPainterPath limb(QPointF from, QPointF to, double width) {
  QPainterPath line;
  line.moveTo(from);
  line.quadTo((from + to) / 2 + QPointF(0, 4), to);
  return ink::taper(line, width, width * 0.85);
}

// Everything is a fraction of r, so a face keeps its proportions at another radius. With r = 26
// the eyes sit 9.36 to either side of the centre and 1.3 above it. The smile's last argument is
// 1.82 there, and the floor of 1.5 takes over below an r of about 21.4.
void faceFeatures(QPainter& p, QPointF centre, double r) {
  ink::eye(p, centre + QPointF(-r * 0.36, -r * 0.05), r * 0.24, {0.3, 0.1});
  ink::eye(p, centre + QPointF(r * 0.36, -r * 0.05), r * 0.24, {0.3, 0.1});
  ink::cheek(p, centre + QPointF(-r * 0.55, r * 0.3), r * 0.2);
  ink::cheek(p, centre + QPointF(r * 0.55, r * 0.3), r * 0.2);
  ink::smile(p, centre + QPointF(0, r * 0.38), r * 0.38, r * 0.1, std::max(1.5, r * 0.07));
}

// Leaves one save() open on the painter, so every caller has to end with restore().
void begin(QPainter& p, QPointF at, double size, bool facingLeft) {
  p.save();
  p.translate(at);
  // Scaling after the move keeps the feet fixed on `at`. A negative x factor mirrors the whole
  // figure: the princess at (560, 620) with size 0.6, facing left, has her waving hand (48, -118)
  // land on (531.2, 549.2).
  p.scale(facingLeft ? -size : size, size);
  // The ground shadow goes first so that the feet stand on it, and it shrinks with the figure
  // because the transform is already set.
  ink::fillPlain(p, ink::ellipse({0, 2}, 42, 7), QColor(0, 0, 0, 40));
}

// The outline runs along the top edge, down to the tip 32 below the centre and back up to its
// start, so it needs no closing call. The second curve mirrors the first.
void paintShield(QPainter& p, QPointF centre, const QColor& colour) {
  QPainterPath shield;
  shield.moveTo(centre + QPointF(-24, -26));
  shield.lineTo(centre + QPointF(24, -26));
  shield.cubicTo(centre + QPointF(26, 6), centre + QPointF(12, 22), centre + QPointF(0, 32));
  shield.cubicTo(centre + QPointF(-12, 22), centre + QPointF(-26, 6), centre + QPointF(-24, -26));
  ink::fillShaded(p, shield, colour);
  ink::fill(
      p,
      ink::polygon({centre + QPointF(-4, -18), centre + QPointF(4, -18), centre + QPointF(4, -4),
                    centre + QPointF(16, -4), centre + QPointF(16, 4), centre + QPointF(4, 4),
                    centre + QPointF(4, 20), centre + QPointF(-4, 20), centre + QPointF(-4, 4),
                    centre + QPointF(-16, 4), centre + QPointF(-16, -4), centre + QPointF(-4, -4)}),
      Gold, 2);
}

}  // namespace

void paintKnight(QPainter& p, const Knight& k) {
  begin(p, k.at, k.size, k.facingLeft);
  // Legs are spread by `side`, but the shoe offset of +4 is the same for both, so both feet point
  // the way the figure faces.
  for (int side : {-1, 1}) {
    ink::fillShaded(p, limb({side * 10.0, -48}, {side * 11.0, -10}, 15), Steel);
    ink::fillShaded(p, ink::ellipse({side * 11.0 + 4, -6}, 13, 8), QColor(0x6a, 0x70, 0x80));
  }
  // The pole stands behind the body. The shield, painted later from x -58 to -10, hides the middle
  // of it.
  if (k.holds == KnightHolds::Banner) {
    ink::fill(p, ink::polygon({{-48, -170}, {-44, -170}, {-44, 0}, {-48, 0}}),
              QColor(0x9a, 0x64, 0x3c), 2);
    QPainterPath flag;
    flag.moveTo(-48, -168);
    flag.cubicTo(-70, -180, -85, -150, -110, -162);
    // The two tips at x -110 with the notch at -102 between them give the swallowtail end.
    flag.lineTo(-102, -140);
    flag.lineTo(-110, -118);
    flag.cubicTo(-85, -108, -70, -136, -48, -124);
    flag.closeSubpath();
    ink::fillShaded(p, flag, k.tabard);
  }
  // Mail, tabard, star and belt are layered in this order; the tabard is narrower than the mail,
  // which stays visible at the sides.
  const QPainterPath chain =
      ink::blob({{-26, -98}, {26, -98}, {30, -60}, {24, -42}, {-24, -42}, {-30, -60}});
  ink::fillShaded(p, chain, Steel);
  const QPainterPath tabard = ink::polygon({{-20, -96}, {20, -96}, {26, -40}, {-26, -40}});
  ink::fillShaded(p, tabard, k.tabard);
  ink::fill(p, ink::star({0, -70}, 11, 5, 4, -90), Gold, 2);
  ink::fill(p, ink::polygon({{-27, -50}, {27, -50}, {27, -43}, {-27, -43}}),
            QColor(0x8a, 0x5a, 0x3a), 2);
  // The shield is centred on the end of this arm, so it covers the place where a hand would be.
  // Its slightly darker colour sets it apart from the tabard.
  ink::fillShaded(p, limb({-22, -92}, {-34, -58}, 13), Steel);
  paintShield(p, {-34, -58}, k.tabard.darker(105));
  if (k.holds == KnightHolds::Sword) {
    ink::fill(p, ink::polygon({{40, -66}, {46, -66}, {47, -138}, {43, -146}, {39, -138}}),
              QColor(0xe8, 0xee, 0xf6), 2);
    ink::fill(p, ink::polygon({{30, -68}, {56, -68}, {56, -62}, {30, -62}}), Gold, 2);
  }
  // Arm and hand share this one point, so they stay joined in both poses. The hand's circle comes
  // last and covers the end of the sleeve.
  const QPointF hand = k.waving ? QPointF(44, -140) : QPointF(43, -60);
  ink::fillShaded(p, limb({22, -92}, hand, 13), Steel);
  ink::fill(p, ink::circle(hand, 8), Steel, 2);
  // The plume starts at y -168, just inside the helmet, whose top is at -170. Painting the helmet
  // afterwards hides the root.
  QPainterPath plume;
  plume.moveTo(0, -168);
  plume.cubicTo(-10, -200, -40, -200, -56, -172);
  ink::fillShaded(p, ink::taper(plume, 22, 8), k.plume);
  ink::fillShaded(p, ink::circle({0, -130}, 40), Steel);
  // The opening is shifted 2 units and the features 4 units from the helmet's centre, which turns
  // the head a little towards the side the knight faces.
  ink::fill(p, ink::ellipse({2, -124}, 28, 26), Skin, 2.5);
  ink::fill(p, ink::polygon({{-30, -148}, {32, -148}, {30, -140}, {-30, -140}}), Steel.darker(108),
            2.5);
  faceFeatures(p, {4, -122}, 26);
  p.restore();
}

void paintPrincess(QPainter& p, const Princess& pr) {
  begin(p, pr.at, pr.size, pr.facingLeft);
  // This is only the hair behind her; the bangs come after the head so that they fall over the
  // forehead.
  const QPainterPath hair = ink::blob(
      {{-34, -140}, {-8, -160}, {30, -150}, {40, -110}, {36, -62}, {-36, -62}, {-42, -104}});
  ink::fillShaded(p, hair, pr.hair);
  QPainterPath gown;
  gown.moveTo(-16, -86);
  gown.lineTo(16, -86);
  gown.cubicTo(22, -50, 44, -20, 50, 0);
  gown.quadTo(0, 8, -50, 0);
  gown.cubicTo(-44, -20, -22, -50, -16, -86);
  ink::fillShaded(p, gown, pr.gown);
  // Five scallops along the hem, at x -40, -20, 0, 20 and 40.
  for (int i = 0; i < 5; ++i) {
    ink::fill(p, ink::circle({-40.0 + i * 20, -2}, 7), pr.gown.lighter(118), 2);
  }
  ink::fill(p, ink::polygon({{-18, -48}, {18, -48}, {20, -42}, {-20, -42}}), pr.gown.darker(120),
            2);
  ink::fillShaded(p, limb({-14, -82}, {-26, -50}, 11), Skin);
  const QPointF hand = pr.waving ? QPointF(48, -118) : QPointF(26, -52);
  ink::fillShaded(p, limb({14, -82}, hand, 11), Skin);
  ink::fill(p, ink::circle(hand, 6.5), Skin, 2);
  // The neck goes in before the head, whose circle reaches down to y -86 and hides most of it.
  ink::fill(p, ink::polygon({{-8, -98}, {8, -98}, {8, -84}, {-8, -84}}), Skin, 2);
  ink::fill(p, ink::circle({0, -118}, 32), Skin, 2.5);
  // The ends at x -33 and 33 lie just outside the head's radius of 32, so no skin shows beside the
  // hair.
  QPainterPath bangs;
  bangs.moveTo(-33, -116);
  bangs.cubicTo(-34, -160, 34, -160, 33, -116);
  bangs.quadTo(18, -134, 4, -128);
  bangs.quadTo(-12, -138, -33, -116);
  ink::fillShaded(p, bangs, pr.hair);
  ink::fill(
      p,
      ink::polygon(
          {{-20, -146}, {-22, -170}, {-10, -156}, {0, -176}, {10, -156}, {22, -170}, {20, -146}}),
      Gold, 2);
  ink::fill(p, ink::circle({0, -154}, 3.5), QColor(0xe0, 0x40, 0x80), 1.2);
  faceFeatures(p, {2, -112}, 26);
  p.restore();
}

void paintWizard(QPainter& p, const Wizard& w) {
  begin(p, w.at, w.size, w.facingLeft);
  // Only the top of the staff moves when it is raised; its foot stays at x 42 to 48, so the staff
  // tilts outwards.
  const QPointF staffTop = w.staffRaised ? QPointF(56, -196) : QPointF(48, -166);
  ink::fill(p,
            ink::polygon({{42, 0}, {48, 0}, staffTop + QPointF(3, 0), staffTop + QPointF(-3, 0)}),
            QColor(0x9a, 0x64, 0x3c), 2);
  ink::glow(p, staffTop, 40, QColor(255, 240, 150, 170));
  ink::fill(p, ink::star(staffTop, 16, 7, 5), Gold, 2);
  QPainterPath robe;
  robe.moveTo(-22, -100);
  robe.lineTo(22, -100);
  robe.cubicTo(30, -60, 40, -20, 44, 0);
  robe.lineTo(-44, 0);
  robe.cubicTo(-40, -20, -30, -60, -22, -100);
  ink::fillShaded(p, robe, w.robe);
  for (const QPointF& s :
       {QPointF(-22, -30), QPointF(14, -50), QPointF(24, -16), QPointF(-10, -70)}) {
    ink::fillPlain(p, ink::star(s, 7, 3, 5), QColor(0xff, 0xe8, 0x80));
  }
  // Sleeve and hand use the same two heights, -120 and -90, and must change together. They come
  // after the staff so that the fingers lie over it.
  ink::fillShaded(p, limb({16, -92}, {44, w.staffRaised ? -120.0 : -90.0}, 16),
                  w.robe.lighter(110));
  ink::fill(p, ink::circle({45, w.staffRaised ? -120.0 : -90.0}, 7), Skin, 2);
  ink::fill(p, ink::circle({0, -122}, 30), Skin, 2.5);
  // The face is put together by hand here instead of by faceFeatures, because the beard takes the
  // place of the mouth.
  const QPainterPath beard =
      ink::blob({{-26, -116}, {-14, -100}, {0, -62}, {14, -100}, {26, -116}, {0, -104}});
  // The gradient's ends match the beard's upper corners at y -116 and its tip at -62.
  ink::fill(p, beard, ink::vertical(-116, -62, Qt::white, QColor(0xdc, 0xe0, 0xec)));
  ink::eye(p, {-10, -126}, 6.5, {0.3, 0});
  ink::eye(p, {12, -126}, 6.5, {0.3, 0});
  ink::fill(p, ink::ellipse({1, -114}, 6, 5), Skin.darker(108), 2);
  ink::cheek(p, {-18, -114}, 6);
  ink::cheek(p, {20, -114}, 6);
  QPainterPath hat;
  hat.moveTo(-32, -142);
  hat.cubicTo(-16, -170, -6, -210, 30, -236);
  hat.cubicTo(12, -200, 20, -170, 32, -142);
  hat.closeSubpath();
  ink::fillShaded(p, hat, w.robe);
  // The brim covers the lower edge of the hat and the top of the forehead, so it has to follow
  // both.
  ink::fillShaded(p, ink::ellipse({0, -142}, 46, 10), w.robe.darker(110));
  ink::fillPlain(p, ink::star({6, -180}, 8, 3.5, 5), QColor(0xff, 0xe8, 0x80));
  ink::fillPlain(p, ink::star({-8, -156}, 5, 2, 5), QColor(0xff, 0xe8, 0x80));
  p.restore();
}

}  // namespace zorvik
