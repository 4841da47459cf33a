#include "board_view/form_sync.h"

#include <QAccessible>
#include <QFont>
#include <QString>

#include "accessibility/game_accessibility.h"
#include "accessibility/spoken_changes.h"
#include "widgets/rgb_color.h"

namespace zorvik {
namespace {

QString qText(const std::string& utf8) { return QString::fromStdString(utf8); }

// Qt hands the focus of a widget it hides on to the next one; a blinking cell
// must give it to the question instead, or the next Space would answer its
// neighbour, and a focus given up would leave the keyboard nowhere.
void showVisible(QWidget& widget, bool visible, QWidget& focusHome) {
  if (widget.isHidden() != visible) return;
  if (!visible && widget.window()->focusWidget() == &widget) focusHome.setFocus();
  widget.setVisible(visible);
}

void showCell(const CellButton& cell, XpButton& button, QWidget& focusHome) {
  button.setCaption(qText(cell.caption));
  button.setCaptionColor(qColor(cell.captionColor));
  const QRect geometry(cell.geometry.left, cell.geometry.top, cell.geometry.width,
                       cell.geometry.height);
  if (button.geometry() != geometry) button.setGeometry(geometry);
  showVisible(button, cell.visible, focusHome);
}

void showPanel(const PanelControl& panel, PanelBox& box) {
  box.setColor(qColor(panel.color));
  const bool lights = box.raised() != panel.raised;
  box.setRaised(panel.raised);
  // A stage box lights by its colour; a screen reader hears its name change.
  if (lights && QAccessible::isActive()) {
    QAccessibleEvent lit(&box, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&lit);
  }
  box.setFontPoints(panel.fontPoints);
}

void showLabel(const LabelControl& label, GameLabel& widget, QWidget& focusHome) {
  widget.setCaption(qText(label.caption));
  widget.setTextColor(qColor(label.fontColor));
  showVisible(widget, label.visible, focusHome);
}

// The Default mark is drawn bold; a screen reader hears it as checked.
void showMenuItem(const MenuItem& item, QAction& action) {
  action.setText(qText(item.caption));
  action.setCheckable(true);
  action.setChecked(item.isDefault);
  if (action.font().bold() == item.isDefault) return;
  QFont marked = action.font();
  marked.setBold(item.isDefault);
  action.setFont(marked);
}

}  // namespace

void showControls(const TForm1& form, const FormWidgets& widgets) {
  const SpokenChanges spoken(form, widgets);
  setSpokenLanguage(form.UiLanguage());
  QWidget& focusHome = *widgets.panel[QuestionPanel];
  widgets.window->setWindowTitle(qText(form.Caption));
  widgets.image1->showPicture(form.Image1);
  widgets.image2->showPicture(form.Image2);
  for (int number = 1; number <= NextButton; ++number) {
    showCell(form.xpButton[number], *widgets.xpButton[number], focusHome);
  }
  widgets.questionCaption->show(qText(form.Panel[QuestionPanel].caption), form.Image1.loads);
  for (int number = 1; number <= StripPanelCount; ++number) {
    if (number != QuestionPanel)
      widgets.panel[number]->setCaption(qText(form.Panel[number].caption));
    showPanel(form.Panel[number], *widgets.panel[number]);
  }
  for (int number = 1; number <= LabelCount; ++number) {
    showLabel(form.Label[number], *widgets.label[number], focusHome);
  }
  widgets.memo1->setLines(qText(form.Memo1.lines[0]), qText(form.Memo1.lines[1]));
  showVisible(*widgets.memo1, form.Memo1.visible, focusHome);
  widgets.gauge1->setRange(form.Gauge1.progress(), form.Gauge1.maximum());
  widgets.gauge2->setRange(form.Gauge2.progress(), form.Gauge2.maximum());
  widgets.gauge1->setCount(static_cast<int>(form.State.WrongCount));
  widgets.gauge2->setCount(static_cast<int>(form.State.RightCount));
  showMenuItem(form.UA1, *widgets.ua1);
  showMenuItem(form.RU1, *widgets.ru1);
  showMenuItem(form.EN1, *widgets.en1);
  spoken.keepFocusAndTell();
}

}  // namespace zorvik
