#pragma once

// The application's style: the one the platform or the user chose, except
// that the menu bar's overflow button goes without a picture. That button
// never shows (the three languages always fit the fixed window), and Qt reads
// its picture with a reader that guesses the format, which loads every image
// plugin installed on the machine before the window can first show.

#include <QProxyStyle>

namespace zorvik {

class GameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

// Once per program, before the first widget is built; again does nothing.
void installGameStyle();

}  // namespace zorvik
