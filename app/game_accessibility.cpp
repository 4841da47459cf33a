#include "app/game_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include "app/bar_gauge.h"
#include "app/game_label.h"
#include "app/panel_box.h"
#include "app/xp_button.h"

namespace zorvik {
namespace {

// A cell is named by the number on it, so Tab reads the answers out one by one.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(XpButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      static_cast<XpButton*>(widget())->click();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }
};

// The count goes on past the gauge's maximum while the bar stays full, so the
// value is the count, not the bar.
class GaugeAccessible : public QAccessibleWidget {
 public:
  explicit GaugeAccessible(BarGauge* gauge) : QAccessibleWidget(gauge, QAccessible::Indicator) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(static_cast<BarGauge*>(widget())->count());
    return QAccessibleWidget::text(t);
  }
};

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(GameLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<GameLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// Asked for each class of a widget from the most derived up; a label that is no
// link falls through to Qt's own label.
QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(XpButton::staticMetaObject.className())) {
    return new ButtonAccessible(static_cast<XpButton*>(object));
  }
  if (className == QLatin1String(PanelBox::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<PanelBox*>(object), QAccessible::StaticText);
  }
  if (className == QLatin1String(BarGauge::staticMetaObject.className())) {
    return new GaugeAccessible(static_cast<BarGauge*>(object));
  }
  if (className == QLatin1String(GameLabel::staticMetaObject.className())) {
    auto* label = static_cast<GameLabel*>(object);
    if (label->isLink()) return new LinkAccessible(label);
  }
  return nullptr;
}

}  // namespace

void installGameAccessibility() { QAccessible::installFactory(gameAccessible); }

}  // namespace zorvik
