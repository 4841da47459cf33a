// The language of the moment is drawn bold on the menu bar, where Qt itself
// ignores the font of an action.

#include "widgets/menu_bar_font_style.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <map>

namespace zorvik {
namespace {

// Remembers for every item text whether it was drawn in a bold font.
class DrawnTextRecorder : public MenuBarFontStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    drawnBold[text] = painter->font().bold();
    MenuBarFontStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }
  mutable std::map<QString, bool> drawnBold;
};

class MenuBarFontStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.setStyle(&style);
    ukrainian = bar.addAction("Українська");
    russian = bar.addAction("Русский");
    QFont bold = ukrainian->font();
    bold.setBold(true);
    ukrainian->setFont(bold);
    bar.adjustSize();
  }

  DrawnTextRecorder style;
  QMenuBar bar;
  QAction* ukrainian = nullptr;
  QAction* russian = nullptr;
};

TEST_F(MenuBarFontStyleTest, DrawsTheItemInItsActionsFont) {
  bar.grab();
  EXPECT_TRUE(style.drawnBold.at("Українська"));
  EXPECT_FALSE(style.drawnBold.at("Русский"));
}

TEST_F(MenuBarFontStyleTest, MakesRoomForTheBoldText) {
  const int plainWidth = bar.actionGeometry(russian).width();
  QFont bold = russian->font();
  bold.setBold(true);
  russian->setFont(bold);
  bar.adjustSize();
  EXPECT_GT(bar.actionGeometry(russian).width(), plainWidth);
}

}  // namespace
}  // namespace zorvik
