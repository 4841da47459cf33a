// The parent's window: the row of the record's children, and what a grown-up
// changes about them.

#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "player_picker/name_order.h"
#include "progress_view/progress_window.h"
#include "progress_view/throw_away_question.h"
#include "text/player_name_texts.h"

namespace zorvik {
namespace {

// The match is byte for byte, so a name in another case is not found. The child is returned as a
// copy because the list may be a temporary, as it is in changeChildPicture. An empty list gives
// nothing.
std::optional<NamedPlayer> childCalled(const std::vector<NamedPlayer>& children,
                                       const std::string& name) {
  const auto child = std::find_if(children.begin(), children.end(),
                                  [&name](const NamedPlayer& each) { return each.name == name; });
  if (child == children.end()) return std::nullopt;
  return *child;
}

}  // namespace

// Makes the widgets and sets the three questions that the other methods of the row use, so it has
// to run before showPlayers or any of the changes below.
QLayout* ProgressWindow::makePlayersRow() {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(textOf(ProgressText::PlayerLabel), this);
  playerChooser_ = new QComboBox(this);
  playerChooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  label->setBuddy(playerChooser_);
  addChild_ = new QPushButton(textOf(ProgressText::AddChildButton), this);
  renameChild_ = new QPushButton(textOf(ProgressText::RenameChildButton), this);
  childPicture_ = new QPushButton(textOf(ProgressText::ChildPictureButton), this);
  giveNameless_ = new QPushButton(textOf(ProgressText::GiveNamelessButton), this);
  removeChild_ = new QPushButton(textOf(ProgressText::RemoveChildButton), this);
  row->addWidget(label);
  row->addWidget(playerChooser_);
  for (QPushButton* button : {addChild_, renameChild_, childPicture_, giveNameless_}) {
    row->addWidget(button);
  }
  // The stretch takes up the spare width, which sets the remove button at the far end, apart from
  // the other four.
  row->addStretch();
  row->addWidget(removeChild_);

  // Qt emits activated only for a choice made by the user, so refilling the list in showPlayers
  // does not come back here. The name is read from the item's data: the entry for the nameless
  // answers has a caption but an empty name.
  connect(playerChooser_, &QComboBox::activated, this,
          [this](int index) { showPlayer(playerChooser_->itemData(index).toString()); });
  connect(addChild_, &QPushButton::clicked, this, [this] { addChild(); });
  connect(renameChild_, &QPushButton::clicked, this, [this] { renameChild(); });
  connect(childPicture_, &QPushButton::clicked, this, [this] { changeChildPicture(); });
  connect(giveNameless_, &QPushButton::clicked, this, [this] { giveNamelessAnswers(); });
  connect(removeChild_, &QPushButton::clicked, this, [this] { removeChild(); });

  askName = [this](const QString& title, const QString& current) -> std::optional<QString> {
    bool given = false;
    const QString name = QInputDialog::getText(this, title, textOf(ProgressText::ChildNameLabel),
                                               QLineEdit::Normal, current, &given);
    // Nothing means the question was cancelled. An empty text that was confirmed is still returned
    // as a name and goes on to the record.
    if (!given) return std::nullopt;
    return name;
  };
  choosePicture = [this](const QString& name,
                         const PlayerPicture& current) -> std::optional<PlayerPicture> {
    PlayerPictureDialog dialog(name, current, pictureImage, language_, this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
  };
  confirmRemove = [this](const QString& name) {
    return askBeforeThrowingAway(
        this,
        {textOf(ProgressText::RemoveGoAhead), textOf(ProgressText::RemoveChildQuestion).arg(name),
         textOf(ProgressText::RemoveGoAhead), textOf(ProgressText::Cancel)});
  };
  return row;
}

// The children in the alphabet of the window's language, then the answers
// without a name while there are any, and the player shown whatever they are.
void ProgressWindow::showPlayers() {
  std::vector<NamedPlayer> children;
  bool nameless = false;
  try {
    children = record_->namedPlayers();
    nameless = record_->hasNamelessAnswers();
  } catch (const std::exception&) {
    // The grid says the record cannot be read; the row shows the one player.
  }
  std::vector<std::string> childNames;
  for (const NamedPlayer& child : children) childNames.push_back(child.name);
  // Whether the player shown is a child the record keeps. Renaming, the picture and removal work
  // on a kept child, so their buttons follow this.
  const bool child = childCalled(children, player_).has_value();
  // A player who is not a kept child still gets an entry. With Anna and Ben kept and Cleo shown,
  // the chooser lists all three, and the buttons that change a child are off.
  if (!player_.empty() && !child) childNames.push_back(player_);
  QStringList names;
  for (const std::string& name : inAlphabetOf(std::move(childNames), language_)) {
    names << QString::fromStdString(name);
  }
  // The empty name stands for the nameless answers. It is also listed when it is the player shown,
  // even if there are no such answers, so that indexOf below has an entry to find.
  if (nameless || player_.empty()) names << QString();
  const QString shown = QString::fromStdString(player_);

  // Clearing and refilling would emit index changes. They are held back until the end of the
  // function, since the parent has chosen nothing.
  const QSignalBlocker quiet(playerChooser_);
  playerChooser_->clear();
  for (const QString& name : names) {
    playerChooser_->addItem(name.isEmpty() ? textOf(ProgressText::NamelessChoice) : name, name);
  }
  playerChooser_->setCurrentIndex(static_cast<int>(names.indexOf(shown)));
  renameChild_->setEnabled(child);
  childPicture_->setEnabled(child);
  removeChild_->setEnabled(child);
  // Needs both a kept child to receive the answers and nameless answers to give.
  giveNameless_->setEnabled(child && nameless);
  playerHeading_->setText(textOf(ProgressText::PlayerHeading).arg(shown));
  playerHeading_->setVisible(!shown.isEmpty());
}

void ProgressWindow::showPlayer(const QString& name) {
  try {
    record_->switchToPlayer(name.toStdString());
  } catch (const std::exception& error) {
    showRefusedChange(textOf(ProgressText::PlayerLabel), error, name);
    return;
  }
  // Reached only when the record has switched; after a refusal player_ and the grid stay as they
  // were. The name is read back from the record, not taken from the argument, so the window uses
  // the record's spelling.
  player_ = record_->player();
  reload(shownAtMs_);
}

void ProgressWindow::addChild() {
  const std::optional<QString> name = askName(textOf(ProgressText::AddChildTitle), QString());
  if (!name) return;
  std::string added;
  try {
    added = record_->addPlayer(name->toStdString());
  } catch (const std::exception& error) {
    showRefusedChange(textOf(ProgressText::AddChildTitle), error, *name);
    return;
  }
  // Shows the name that addPlayer returned, which need not be the text as typed. The child is
  // already in the record here, so a refusal to switch does not undo the adding.
  showPlayer(QString::fromStdString(added));
}

void ProgressWindow::renameChild() {
  const QString old = QString::fromStdString(player_);
  const QString title = textOf(ProgressText::RenameChildTitle).arg(old);
  const std::optional<QString> name = askName(title, old);
  if (!name) return;
  try {
    record_->renamePlayer(player_, name->toStdString());
  } catch (const std::exception& error) {
    showRefusedChange(title, error, *name);
    return;
  }
  // player_ holds the old name up to here, as renamePlayer needs it to find the child. Reloading
  // before this line would ask for a name that has just been given up.
  player_ = record_->player();
  reload(shownAtMs_);
}

void ProgressWindow::changeChildPicture() {
  const QString name = QString::fromStdString(player_);
  try {
    // Read afresh from the record, because the dialog starts from the child's present picture. A
    // child no longer kept ends this quietly, and a cancelled dialog writes nothing.
    const std::optional<NamedPlayer> child = childCalled(record_->namedPlayers(), player_);
    if (!child) return;
    const std::optional<PlayerPicture> picture = choosePicture(name, child->picture);
    if (picture) record_->setPlayerPicture(player_, *picture);
  } catch (const std::exception& error) {
    showRefusedChange(textOf(ProgressText::ChildPictureTitle).arg(name), error, name);
  }
}

void ProgressWindow::giveNamelessAnswers() {
  try {
    record_->giveNamelessAnswersTo(player_);
  } catch (const std::exception& error) {
    showRefusedChange(textOf(ProgressText::GiveNamelessButton), error,
                      QString::fromStdString(player_));
  }
  reload(shownAtMs_);
}

void ProgressWindow::removeChild() {
  // Copied before the removal: player_ moves on to whoever the record turns to next, while the
  // note at the end still has to name the child who went.
  const QString name = QString::fromStdString(player_);
  if (!confirmRemove(name)) return;
  std::filesystem::path copy;
  try {
    copy = record_->removePlayer(player_, now());
  } catch (const std::exception& error) {
    showRefusedChange(textOf(ProgressText::RemoveGoAhead), error, name);
    return;
  }
  player_ = record_->player();
  reload(shownAtMs_);
  savedNote_->setText(
      textOf(ProgressText::RemovedTo)
          .arg(name, QDir::toNativeSeparators(QString::fromStdString(copy.string()))));
  savedNote_->show();
}

void ProgressWindow::showRefusedChange(const QString& title, const std::exception& error,
                                       const QString& name) {
  // The error comes by reference, so its real type can still be told here. A refused name gets its
  // own explanation in the window's language; any other failure is shown with the text it carries.
  if (const auto* refused = dynamic_cast<const PlayerNameError*>(&error)) {
    showProblem(title, QString::fromStdString(playerNameRefusalText(
                           refused->refusal(), trimmedName(name.toStdString()), language_)));
    return;
  }
  showProblem(title, textOf(ProgressText::CannotChange).arg(QString::fromUtf8(error.what())));
}

void ProgressWindow::switchLock(bool on) {
  // setLock gives a text only when it refuses. The box has already changed by then, so it is put
  // back: a refused switch to on returns to off. Without the blocker, setChecked would report that
  // as another switch.
  if (const std::optional<std::string> refused = setLock(on)) {
    const QSignalBlocker quiet(lock_);
    lock_->setChecked(!on);
    showProblem(textOf(ProgressText::LockSwitch),
                textOf(ProgressText::CannotChange).arg(QString::fromStdString(*refused)));
  }
}

}  // namespace zorvik
