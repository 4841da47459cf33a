#pragma once

// Words for the screen reader alone: the word after a judged answer, the
// victory banner, a slideshow caption. Orca speaks a notification the moment
// it is shown, whatever has the focus, so each text is shown to the screen
// reader as a notification. The window never draws it: the widget stays hidden
// and only the accessibility event says it appeared. Without a screen reader
// nothing is built at all.

#include <QString>
#include <QWidget>

namespace zorvik {

class SpokenNotice : public QWidget {
  Q_OBJECT

 public:
  explicit SpokenNotice(QWidget* parent);
};

// Has a screen reader speak the text now; the first call builds the notice
// below the parent.
void announce(QWidget& parent, const QString& text);

}  // namespace zorvik
