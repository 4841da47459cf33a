#pragma once

// A menu bar draws every item in its own font and ignores the font of the
// item's action. The language menu marks the current language with a bold
// item, so this style draws, and sizes, each menu bar item in its action's font.

#include <QProxyStyle>

namespace zorvik {

class MenuBarFontStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override;
};

}  // namespace zorvik
