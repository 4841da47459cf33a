/*
 * Builds the controls as children of one fixed-size client widget, with the three language actions
 * in the menu bar, and returns pointers to them in a FormWidgets. Places, fonts and colours come
 * from the layout constants. Siblings made later lie over earlier ones, so the order of the calls
 * in buildFormWidgets is also the stacking order. No texts are set here, and the buttons get no
 * geometry: showControls fills both in from the form's data.
 */
#include "board_view/form_layout.h"

#include <QMenuBar>
#include <QPalette>
#include <QString>

#include "accessibility/game_accessibility.h"
#include "widgets/bevel.h"
#include "widgets/game_fonts.h"
#include "widgets/game_style.h"
#include "widgets/menu_bar_font_style.h"
#include "widgets/rgb_color.h"
#include "widgets/window_layout.h"

namespace zorvik {
namespace {

// Returns the same pointer with its own type, so a widget can be made, named and stored in one
// expression.
template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// For example, "Label" and 8 give "Label8".
QString numbered(const char* kind, int number) {
  return QString::fromLatin1(kind) + QString::number(number);
}

QWidget* buildClientArea(QMainWindow& window) {
  auto* client = new QWidget(&window);
  client->setFixedSize(layout::ClientArea);
  QPalette colored = client->palette();
  colored.setColor(QPalette::Window, qColor(layout::WindowColor));
  client->setPalette(colored);
  // A child widget doesn't paint its palette's Window colour by itself; without this the colour
  // set above would not show.
  client->setAutoFillBackground(true);
  window.setCentralWidget(client);
  return client;
}

// Label 8 alone has a fixed box with its caption centred in it. The others grow with their caption
// from a fixed top left corner, so `number` must have an entry in AutoSizedLabelCorners.
GameLabel* buildLabel(QWidget* client, int number, const layout::FontLook& font) {
  const bool fixedBox = number == 8;
  auto* label = named(
      new GameLabel(fixedBox ? GameLabel::Sizing::Fixed : GameLabel::Sizing::ToCaption, client),
      numbered("Label", number));
  label->setFont(gameFont(font));
  if (fixedBox) {
    label->setGeometry(layout::Label8);
    label->setAlignment(Qt::AlignCenter);
  } else {
    label->move(layout::AutoSizedLabelCorners[number]);
  }
  return label;
}

void buildFooter(QWidget* client, FormWidgets& widgets) {
  for (int number = 1; number <= 5; ++number) {
    const bool link = number == 2 || number == 4;
    GameLabel* label =
        buildLabel(client, number, link ? layout::FooterLinkFont : layout::SmallFont);
    // Without tracking, Qt reports mouse moves only while a button is held, and the form's
    // MouseMove handlers would miss a plain hover.
    label->setMouseTracking(true);
    if (link) label->makeLink();
    widgets.label[number] = label;
  }
}

void buildPanels(QWidget* client, FormWidgets& widgets) {
  widgets.panel[1] = named(
      new PanelBox(layout::QuestionFont, qColor(layout::QuestionTextColor), client), "Panel1");
  widgets.panel[1]->setGeometry(layout::QuestionPanel);

  auto* memo = named(new MessageMemo(client), "Memo1");
  memo->setGeometry(layout::Memo1);
  memo->setFont(gameFont(layout::MemoFont));
  QPalette colored = memo->palette();
  colored.setColor(QPalette::Window, qColor(layout::MemoColor));
  colored.setColor(QPalette::WindowText, qColor(layout::MemoTextColor));
  memo->setPalette(colored);
  widgets.memo1 = memo;

  for (int number = 2; number <= StripPanelCount; ++number) {
    // The last box of the strip has its own font and text colour; the ones before it share theirs.
    const bool finalBox = number == StripPanelCount;
    widgets.panel[number] =
        named(new PanelBox(finalBox ? layout::FinalBoxFont : layout::SmallFont,
                           qColor(finalBox ? layout::FinalBoxTextColor : layout::TableBoxTextColor),
                           client),
              numbered("Panel", number));
    widgets.panel[number]->setGeometry(layout::StripPanels[number]);
  }
}

// Call after buildPanels: the keyboard order starts at the question panel and passes through the
// memo, so both must exist already.
void buildButtons(QWidget* client, FormWidgets& widgets) {
  for (int number = 1; number <= NextButton; ++number) {
    auto* button = named(new XpButton(client), numbered("xpButton", number));
    button->setFont(gameFont(number == NextButton ? layout::NextButtonFont : layout::CellFont));
    widgets.xpButton[number] = button;
  }
  // The question, the cells in order, then the message area, then Next/Return.
  widgets.panel[QuestionPanel]->setFocusPolicy(Qt::TabFocus);
  QWidget* previous = widgets.panel[QuestionPanel];
  // setTabOrder places its second widget right after its first, so the chain is built pair by pair
  // from the front: panel to xpButton1, xpButton1 to xpButton2, and so on.
  for (int number = 1; number <= CellCount; ++number) {
    QWidget::setTabOrder(previous, widgets.xpButton[number]);
    previous = widgets.xpButton[number];
  }
  QWidget::setTabOrder(previous, widgets.memo1);
  QWidget::setTabOrder(widgets.memo1, widgets.xpButton[NextButton]);
}

void buildLanguageMenu(QMainWindow& window, FormWidgets& widgets) {
  QMenuBar* bar = window.menuBar();
  auto* style = new MenuBarFontStyle;
  // setStyle does not take ownership of the style; as a child of the bar it is deleted along with
  // it.
  style->setParent(bar);
  bar->setStyle(style);
  bar->setFont(gameFont(layout::MenuBarFont));
  // The actions start without text; showMenuItem gives them their captions and the Default mark.
  widgets.ua1 = named(bar->addAction(QString()), "UA1");
  widgets.ru1 = named(bar->addAction(QString()), "RU1");
  widgets.en1 = named(bar->addAction(QString()), "EN1");
}

}  // namespace

FormWidgets buildFormWidgets(QMainWindow& window) {
  installGameAccessibility();
  installGameStyle();
  FormWidgets widgets;
  widgets.window = &window;
  QWidget* client = buildClientArea(window);

  widgets.image2 = named(new BackgroundPicture(client), "Image2");
  widgets.image2->setGeometry(layout::Image2);
  widgets.image1 = named(new PictureView(client), "Image1");
  widgets.image1->setGeometry(layout::Image1);
  // Not kept in FormWidgets, since nothing changes it later; the client area owns it.
  named(new BevelFrame(client), "Bevel1")->setGeometry(layout::Bevel1);
  widgets.label[8] = buildLabel(client, 8, layout::BannerFont);

  widgets.gauge1 = named(new BarGauge(qColor(layout::WrongGaugeFill), client), "Gauge1");
  widgets.gauge1->setGeometry(layout::Gauge1);
  widgets.gauge2 = named(new BarGauge(qColor(layout::RightGaugeFill), client), "Gauge2");
  widgets.gauge2->setGeometry(layout::Gauge2);
  // Made after the gauges, so these two labels lie above them wherever they overlap.
  widgets.label[6] = buildLabel(client, 6, layout::SmallFont);
  widgets.label[7] = buildLabel(client, 7, layout::SmallFont);

  buildFooter(client, widgets);
  buildPanels(client, widgets);
  // Takes the question panel and Image1 by reference, so it has to wait until buildPanels has made
  // the panel.
  widgets.questionCaption = new CaptionWithPicture(*widgets.panel[1], *widgets.image1);
  buildButtons(client, widgets);
  buildLanguageMenu(window, widgets);
  return widgets;
}

}  // namespace zorvik
