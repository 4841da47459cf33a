/*
 * The application is declared first, so it outlives the game.
 */
#include <QApplication>

#include "app/desktop_game.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zorvik::DesktopGame game;
  game.start();
  return application.exec();
}
