#pragma once

// The message area over the question panel: two lines, each centred, wrapping
// onto a further row when too wide; no border, read-only and with no text
// cursor, but it takes the focus with Tab like the memo it stands for.
// Screen readers hear both lines as its name, once more whenever it appears.
// A label rather than a text editor: the first QTextEdit of a process costs
// some ten milliseconds of start-up.

#include <QLabel>
#include <QString>
#include <array>

namespace zorvik {

class MessageMemo : public QLabel {
  Q_OBJECT

 public:
  explicit MessageMemo(QWidget* parent = nullptr);

  void setLines(const QString& first, const QString& second);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QString, 2> lines_;
};

}  // namespace zorvik
