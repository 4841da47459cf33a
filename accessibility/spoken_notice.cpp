/*
 * Speaks a text by renaming one hidden child widget per parent and raising a show event for it.
 */
#include "accessibility/spoken_notice.h"

#include <QAccessible>

namespace zorvik {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SpokenNotice"));
  hide();
}

void announce(QWidget& parent, const QString& text) {
  if (!QAccessible::isActive() || text.trimmed().isEmpty()) return;
  auto* notice = parent.findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new SpokenNotice(&parent);
  // The name goes in before the event, so a reader that answers the event finds the new text.
  notice->setAccessibleName(text);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace zorvik
