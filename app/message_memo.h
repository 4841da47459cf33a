#pragma once

// The message area over the question panel: two lines, each centred, wrapping
// onto a further row when too wide; no border, read-only, but it takes the
// focus with Tab like the memo it stands for. Screen readers hear both lines as
// its name, once more whenever it appears.

#include <QString>
#include <QTextEdit>
#include <array>

namespace zorvik {

class MessageMemo : public QTextEdit {
  Q_OBJECT

 public:
  explicit MessageMemo(QWidget* parent = nullptr);

  void setLines(const QString& first, const QString& second);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showLines();

  std::array<QString, 2> lines_;
};

}  // namespace zorvik
