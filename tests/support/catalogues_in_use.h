#pragma once

// The translators' catalogues, read by every text lookup while this lives:
// the tests see the words the program shows.

#include "translations/catalogues.h"

namespace zorvik::testing {

class CataloguesInUse {
 public:
  CataloguesInUse() { useCatalogues(&catalogues_); }
  explicit CataloguesInUse(const QString& forEveryLanguage) : catalogues_(forEveryLanguage) {
    useCatalogues(&catalogues_);
  }
  ~CataloguesInUse() { useCatalogues(nullptr); }
  CataloguesInUse(const CataloguesInUse&) = delete;
  CataloguesInUse& operator=(const CataloguesInUse&) = delete;

 private:
  QtCatalogues catalogues_;
};

}  // namespace zorvik::testing
