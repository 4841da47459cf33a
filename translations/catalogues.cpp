#include "translations/catalogues.h"

#include "text/language_code.h"

namespace zorvik {
namespace {

constexpr Language Languages[] = {Language::Ukrainian, Language::Russian, Language::English};

}  // namespace

QtCatalogues::QtCatalogues() {
  for (const Language language : Languages) {
    const QString file = QStringLiteral(":/catalogues/zorvik_%1.qm")
                             .arg(QString::fromLatin1(languageCode(language)));
    // Built in by the build itself: a catalogue that fails to load is a broken build.
    if (!translators_[static_cast<std::size_t>(language)].load(file))
      qFatal("no catalogue %s", qPrintable(file));
  }
}

QtCatalogues::QtCatalogues(const QString& forEveryLanguage) {
  for (QTranslator& translator : translators_) {
    if (!translator.load(forEveryLanguage)) qFatal("no catalogue %s", qPrintable(forEveryLanguage));
  }
}

std::string QtCatalogues::find(Language language, const CatalogueText& text, int count) const {
  return translators_[static_cast<std::size_t>(language)]
      .translate(text.context, text.english, nullptr, count)
      .toStdString();
}

}  // namespace zorvik
