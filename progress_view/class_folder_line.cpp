/*
 * Shows the class folder setting and lets it be changed or cleared. Both buttons end in setFolder,
 * which hands the folder to the setting and then has showSetting read it back, so the label shows
 * what is in force and not what was asked for. shown_ keeps the folder last read, as the starting
 * point of the next choice.
 */
#include "progress_view/class_folder_line.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>

#include "settings/class_folder_setting.h"

namespace zorvik {

ClassFolderLine::ClassFolderLine(Language language, QWidget* parent)
    : QWidget(parent), language_(language) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  folderText_ = new QLabel(this);
  folderText_->setToolTip(textOf(ProgressText::ClassFolderExplained));
  folderText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  changeButton_ = new QPushButton(textOf(ProgressText::ChangeButton), this);
  clearButton_ = new QPushButton(textOf(ProgressText::ClearButton), this);
  line->addWidget(folderText_);
  line->addStretch();
  line->addWidget(changeButton_);
  line->addWidget(clearButton_);

  // The two functions are looked up when they are needed, not bound to the buttons, so replacing
  // them after construction takes effect.
  chooseFolder = [this](const QString& current) {
    return QFileDialog::getExistingDirectory(this, textOf(ProgressText::ClassFolderTitle),
                                             current.isEmpty() ? QDir::homePath() : current);
  };
  showProblem = [this](const QString& title, const QString& text) {
    QMessageBox::warning(this, title, text);
  };
  connect(changeButton_, &QPushButton::clicked, this, [this] {
    const QString folder = chooseFolder(shown_);
    // A cancelled dialog gives an empty string, which must stop here: passed on, it would act as
    // the clear button does.
    if (!folder.isEmpty()) setFolder(folder);
  });
  connect(clearButton_, &QPushButton::clicked, this, [this] { setFolder(QString()); });
  showSetting();
}

QString ClassFolderLine::textOf(ProgressText key) const {
  return QString::fromStdString(progressText(key, language_));
}

void ClassFolderLine::showSetting() {
  const auto folder = classFolderSetting();
  shown_ = folder ? QString::fromStdString(folder->string()) : QString();
  folderText_->setText(
      shown_.isEmpty()
          ? textOf(ProgressText::NoClassFolder)
          : textOf(ProgressText::ClassFolderLine).arg(QDir::toNativeSeparators(shown_)));
  clearButton_->setEnabled(!shown_.isEmpty());
}

void ClassFolderLine::setFolder(const QString& folder) {
  // A value returned is the reason for the refusal. The setting is shown again in either case.
  if (const auto refused = setClassFolderSetting(folder.toStdString())) {
    showProblem(textOf(ProgressText::ClassFolderTitle),
                textOf(ProgressText::ClassFolderRefused).arg(QString::fromStdString(*refused)));
  }
  showSetting();
}

}  // namespace zorvik
