#include "progress_view/close_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QList>

namespace zorvik {
namespace {

// The desktop's own keys for each, and the plain ones wherever it names none
// (as the Windows scheme that Qt falls back on without a desktop does).
QList<QKeySequence> closeKeys() {
  QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
  keys << QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W),
        QKeySequence(Qt::Key_Escape)}) {
    if (!keys.contains(key)) keys << key;
  }
  return keys;
}

}  // namespace

void closeOnGrownUpKeys(QWidget& window) {
  auto* close = new QAction(&window);
  close->setShortcuts(closeKeys());
  close->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
  window.addAction(close);
}

}  // namespace zorvik
