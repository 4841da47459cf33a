#pragma once

// The translators' catalogues as Qt reads them: one for each of the game's
// languages, built into the program from translations/zorvik_*.ts.

#include <QString>
#include <QTranslator>
#include <map>
#include <memory>

#include "text/catalogue.h"

namespace zorvik {

class QtCatalogues : public Catalogues {
 public:
  // The catalogues built into the program.
  QtCatalogues();
  // One catalogue file read for every language, such as the tests'
  // pseudo-language.
  explicit QtCatalogues(const QString& forEveryLanguage);

  std::string find(Language language, const CatalogueText& text, int count) const override;

 private:
  std::map<Language, std::unique_ptr<QTranslator>> translators_;
};

}  // namespace zorvik
