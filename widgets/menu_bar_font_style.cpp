/*
 * Draws and measures menu bar items in the font of their action. Both overrides look that font up
 * by the item's text and hand the work to the base style, with the font swapped in for drawing and
 * the width corrected for sizing. Other elements, and items without a matching action, reach the
 * base style unchanged.
 */
#include "widgets/menu_bar_font_style.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <optional>

namespace zorvik {
namespace {

// The menu bar's style option carries the item's text but not its action.
std::optional<QFont> actionFont(const QStyleOption* option, const QWidget* menuBar) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!item || !menuBar) return std::nullopt;
  for (const QAction* action : menuBar->actions()) {
    // The first action with the same text wins, so items need distinct texts to have distinct
    // fonts. resolve() takes whatever the action's font leaves unset from the menu bar's font.
    if (action->text() == item->text) return action->font().resolve(menuBar->font());
  }
  return std::nullopt;
}

}  // namespace

void MenuBarFontStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const std::optional<QFont> font =
      element == CE_MenuBarItem ? actionFont(option, widget) : std::nullopt;
  if (!font) return QProxyStyle::drawControl(element, option, painter, widget);

  // The option is const, so a copy carries the new metrics; they must match the painter's font for
  // the text to be placed correctly.
  QStyleOptionMenuItem item = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  item.fontMetrics = QFontMetrics(*font);
  painter->save();
  painter->setFont(*font);
  QProxyStyle::drawControl(element, &item, painter, widget);
  painter->restore();
}

QSize MenuBarFontStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& contentsSize, const QWidget* widget) const {
  const std::optional<QFont> font =
      type == CT_MenuBarItem ? actionFont(option, widget) : std::nullopt;
  if (!font) return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);

  // The menu bar measured the text in its own font; measure it again in the item's.
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // If the text is 40 pixels wide in the menu bar's font and 46 in the item's, the item grows by
  // 6. A narrower font gives a negative difference, which is cut to 0, so an item never shrinks.
  const int extraWidth = QFontMetrics(*font).horizontalAdvance(item->text) -
                         item->fontMetrics.horizontalAdvance(item->text);
  return QProxyStyle::sizeFromContents(type, option,
                                       contentsSize + QSize(std::max(extraWidth, 0), 0), widget);
}

}  // namespace zorvik
