// Qt's own buttons and labels follow the grown-ups' windows' language.

#include "translations/qt_own_texts.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

namespace zorvik::testing {
namespace {

// A new box is made on each call because its buttons take their words when they are made. The mark
// of the keyboard shortcut is removed before comparing.
QString cancelButtonText() {
  const QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  return buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

TEST(QtsOwnTexts, FollowTheLanguageChosenAndEnglishNeedsNone) {
  useQtsOwnTexts(Language::Ukrainian);
  EXPECT_EQ(cancelButtonText(), "Скасувати");
  useQtsOwnTexts(Language::Russian);
  EXPECT_EQ(cancelButtonText(), "Отмена");
  // English comes last, so Russian must also be given up again.
  useQtsOwnTexts(Language::English);
  EXPECT_EQ(cancelButtonText(), "Cancel");
}

}  // namespace
}  // namespace zorvik::testing
