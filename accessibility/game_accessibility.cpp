#include "accessibility/game_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include "accessibility/spoken_notice.h"
#include "game/form.h"
#include "text/spoken_text.h"
#include "widgets/bar_gauge.h"
#include "widgets/game_label.h"
#include "widgets/panel_box.h"
#include "widgets/picture_view.h"
#include "widgets/xp_button.h"

namespace zorvik {
namespace {

Language currentLanguage = Language::Ukrainian;

QString spoken(SpokenKey key) { return QString::fromStdString(spokenText(key, currentLanguage)); }

// A cell is named by the number on it, so Tab reads the answers out one by one;
// a ring cell without a number says so rather than nothing.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(XpButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->caption().isEmpty()) {
      return spoken(SpokenKey::SpokenBlankCell);
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

 private:
  XpButton* button() const { return static_cast<XpButton*>(widget()); }
};

// A box of the stage strip shows its table as "*3" and whether it is passed by
// its colour alone; a screen reader hears both in words.
class StageBoxAccessible : public QAccessibleWidget {
 public:
  StageBoxAccessible(PanelBox* box, int number)
      : QAccessibleWidget(box, QAccessible::StaticText), number_(number) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    auto* box = static_cast<PanelBox*>(widget());
    const QString table = number_ == FinalBox
                              ? box->caption()
                              : spoken(SpokenKey::SpokenTableBox) + QString::number(number_);
    return table + QStringLiteral(", ") +
           spoken(box->raised() ? SpokenKey::SpokenPassed : SpokenKey::SpokenNotPassed);
  }

 private:
  int number_;
};

// The count goes on past the gauge's maximum while the bar stays full, so the
// value is the count, not the bar.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  GaugeAccessible(BarGauge* gauge, SpokenKey name)
      : QAccessibleWidget(gauge, QAccessible::ProgressBar), name_(name) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return spoken(name_);
    if (t == QAccessible::Value) {
      return QString::number(gauge()->count()) + spoken(SpokenKey::SpokenOutOf) +
             QString::number(gauge()->maximum());
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return gauge()->count(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return gauge()->maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  BarGauge* gauge() const { return static_cast<BarGauge*>(widget()); }

  SpokenKey name_;
};

// The bare number beside a gauge says what it counts.
class CountLabelAccessible : public QAccessibleWidget {
 public:
  CountLabelAccessible(GameLabel* label, SpokenKey name)
      : QAccessibleWidget(label, QAccessible::StaticText), name_(name) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return spoken(name_) + QStringLiteral(": ") + static_cast<GameLabel*>(widget())->text();
  }

 private:
  SpokenKey name_;
};

// Followed from the screen reader as by a click.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(GameLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      emit label()->clicked();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

 private:
  GameLabel* label() const { return static_cast<GameLabel*>(widget()); }
};

class PictureAccessible : public QAccessibleWidget {
 public:
  PictureAccessible(PictureView* picture, SpokenKey name)
      : QAccessibleWidget(picture, QAccessible::Graphic), name_(name) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return spoken(name_);
    return QAccessibleWidget::text(t);
  }

 private:
  SpokenKey name_;
};

// Words with no place on the screen: the name is what is spoken.
class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(SpokenNotice* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
};

template <typename Widget>
bool isClass(const QString& className) {
  return className == QLatin1String(Widget::staticMetaObject.className());
}

// The panels and labels are told apart by the control they stand for.
int numberOf(const QObject* object, QLatin1String kind) {
  const QString name = object->objectName();
  return name.startsWith(kind) ? name.mid(kind.size()).toInt() : 0;
}

QAccessibleInterface* labelAccessible(GameLabel* label) {
  if (label->isLink()) return new LinkAccessible(label);
  switch (numberOf(label, QLatin1String("Label"))) {
    case WrongCountLabel:
      return new CountLabelAccessible(label, SpokenKey::SpokenWrongGauge);
    case RightCountLabel:
      return new CountLabelAccessible(label, SpokenKey::SpokenRightGauge);
    default:
      return nullptr;
  }
}

QAccessibleInterface* panelAccessible(PanelBox* panel) {
  const int number = numberOf(panel, QLatin1String("Panel"));
  if (number > QuestionPanel) return new StageBoxAccessible(panel, number);
  return new QAccessibleWidget(panel, QAccessible::StaticText);
}

// Asked for each class of a widget from the most derived up; a label that is no
// link and counts nothing falls through to Qt's own label.
QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
  if (isClass<XpButton>(className)) return new ButtonAccessible(static_cast<XpButton*>(object));
  if (isClass<PanelBox>(className)) return panelAccessible(static_cast<PanelBox*>(object));
  if (isClass<BarGauge>(className)) {
    const bool wrong = object->objectName() == QLatin1String("Gauge1");
    return new GaugeAccessible(static_cast<BarGauge*>(object),
                               wrong ? SpokenKey::SpokenWrongGauge : SpokenKey::SpokenRightGauge);
  }
  if (isClass<GameLabel>(className)) return labelAccessible(static_cast<GameLabel*>(object));
  if (isClass<PictureView>(className)) {
    const bool board = object->objectName() == QLatin1String("Image1");
    return new PictureAccessible(
        static_cast<PictureView*>(object),
        board ? SpokenKey::SpokenBoardPicture : SpokenKey::SpokenBackground);
  }
  if (isClass<SpokenNotice>(className)) {
    return new NoticeAccessible(static_cast<SpokenNotice*>(object));
  }
  return nullptr;
}

}  // namespace

void installGameAccessibility() { QAccessible::installFactory(gameAccessible); }

void setSpokenLanguage(Language language) { currentLanguage = language; }

}  // namespace zorvik
