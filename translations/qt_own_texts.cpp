/*
 * Swaps one application-wide translator for Qt's own words, so a later call replaces the language
 * an earlier one chose.
 */
#include "translations/qt_own_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "text/language_code.h"

namespace zorvik {

void useQtsOwnTexts(Language language) {
  // The application holds on to it until the program ends.
  static QTranslator qtsOwn;
  // Taken out first, so neither English nor a failed load leaves the earlier language installed.
  QCoreApplication::removeTranslator(&qtsOwn);
  if (language == Language::English) return;
  const QString file = QStringLiteral("qtbase_") + QString::fromLatin1(languageCode(language));
  if (qtsOwn.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtsOwn);
  }
}

}  // namespace zorvik
