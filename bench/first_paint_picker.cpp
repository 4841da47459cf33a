// "Who is playing?" started exactly as the game's main() starts it for a
// record with two children, ending at its first painted frame. The record is
// the one of the data home the probe is run with; with fewer than two
// children in it there is no picker and no paint to report.

#include <QApplication>

#include "first_paint_reporter.h"
#include "media_folder/media_places.h"
#include "program/player_choice_entry.h"
#include "text/language_rule.h"
#include "translations/catalogues.h"

int main(int argc, char* argv[]) {
  const zorvik::QtCatalogues catalogues;
  zorvik::useCatalogues(&catalogues);
  QApplication application(argc, argv);
  zorvik::bench::FirstPaintReporter reporter;
  zorvik::whoIsPlaying(zorvik::findMediaPlaces(zorvik::searchOfThisProgram()),
                       zorvik::readersLanguage({}, zorvik::environmentVariable));
  return 0;
}
