// The game started exactly as its own main() starts it, ending at its first
// painted frame.

#include <QApplication>

#include "board_view/desktop_game.h"
#include "first_paint_reporter.h"
#include "translations/catalogues.h"

int main(int argc, char* argv[]) {
  const zorvik::QtCatalogues catalogues;
  zorvik::useCatalogues(&catalogues);
  QApplication application(argc, argv);
  zorvik::bench::FirstPaintReporter reporter;
  zorvik::DesktopGame game;
  game.start();
  return application.exec();
}
