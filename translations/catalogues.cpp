#include "translations/catalogues.h"

#include "text/language_code.h"

namespace zorvik {
namespace {

// Built into the program by the build itself, or made for the tests: a
// catalogue that does not load is a broken build.
std::unique_ptr<QTranslator> loaded(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file)) qFatal("no catalogue %s", qPrintable(file));
  return translator;
}

}  // namespace

QtCatalogues::QtCatalogues() {
  for (const Language language : everyLanguage()) {
    translators_[language] = loaded(QStringLiteral(":/catalogues/zorvik_%1.qm")
                                        .arg(QString::fromLatin1(languageCode(language))));
  }
}

QtCatalogues::QtCatalogues(const QString& forEveryLanguage) {
  for (const Language language : everyLanguage()) translators_[language] = loaded(forEveryLanguage);
}

std::string QtCatalogues::find(Language language, const CatalogueText& text, int count) const {
  const auto found = translators_.find(language);
  if (found == translators_.end()) return {};
  return found->second->translate(text.context, text.english, nullptr, count).toStdString();
}

}  // namespace zorvik
