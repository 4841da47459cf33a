/*
 * Puts a proxy over the application's current style that answers one standard icon with an empty
 * QIcon and leaves the others to the base style.
 */
#include "widgets/game_style.h"

#include <QApplication>

namespace zorvik {

QIcon GameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) return {};
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void installGameStyle() {
  if (qobject_cast<GameStyle*>(QApplication::style()) != nullptr) return;
  // Given a name, the proxy creates its own base style; setStyle() takes ownership of the proxy
  // and deletes the style it replaces.
  QApplication::setStyle(new GameStyle(QApplication::style()->name()));
}

}  // namespace zorvik
