// The message area takes the focus when it appears, so a screen reader reads
// it; a mouse child sees it no different for that: no text cursor blinks in it.

#include "widgets/message_memo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "tests/support/test_window.h"

namespace zorvik {
namespace {

TEST(MessageMemo, TheFocusDrawsNoTextCursor) {
  testing::TestWindow test;
  test.window.formCreate();
  test.window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&test.window));
  test.window.runHandler([&test] {
    test.form.Memo1.lines = {"Mistakes!", "Back to the table of 2"};
    test.form.Memo1.visible = true;
  });
  auto* memo = test.window.findChild<MessageMemo*>(QStringLiteral("Memo1"));
  ASSERT_EQ(QApplication::focusWidget(), memo);
  const QImage withFocus = memo->grab().toImage();

  test.window.findChild<QWidget*>(QStringLiteral("Panel1"))->setFocus();
  ASSERT_FALSE(memo->hasFocus());
  EXPECT_TRUE(withFocus == memo->grab().toImage()) << "the focus drew something in the memo";
}

}  // namespace
}  // namespace zorvik
