#pragma once

// Our friendly dragon: round belly, big shining eyes, a smile, little horns
// and soft wings. One drawing serves every dragon of the pack, grown-up or baby,
// standing, flying or asleep, in any of its colour coats.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zorvik {

struct DragonCoat {
  QColor body;
  QColor belly;
  QColor wings;  // also the spikes and the tip of the tail
};

namespace coats {
DragonCoat green();
DragonCoat blue();
DragonCoat orange();
DragonCoat purple();
DragonCoat red();
DragonCoat pink();
DragonCoat teal();
DragonCoat gold();
}  // namespace coats

enum class DragonPose { Standing, Flying, Sleeping, Swimming };

struct Dragon {
  QPointF at;         // between the feet (the middle of the body for a flying dragon)
  double size = 1.0;  // 1.0 is about 230 pixels tall
  bool facingLeft = false;
  DragonCoat coat = coats::green();
  DragonPose pose = DragonPose::Standing;
  bool baby = false;  // a bigger head, tiny horns and wings
  bool breathesFire = false;
  bool waving = false;  // the front arm raised to say hello
};

void paintDragon(QPainter& p, const Dragon& dragon);

}  // namespace zorvik
