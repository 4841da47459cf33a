/*
 * Paints a coloured, bevelled box with a centred caption. The setters for caption, colour and
 * bevel store a value and ask for a repaint only when it changes, and paintEvent() draws
 * everything from the stored state. The font size can change too, but the size given at
 * construction is kept so that it can be restored.
 */
#include "widgets/panel_box.h"

#include <QPainter>

#include "widgets/bevel.h"
#include "widgets/focus_ring.h"
#include "widgets/game_fonts.h"

namespace zorvik {
namespace {

constexpr int CaptionInset = 3;  // keeps letters off the bevel

}  // namespace

PanelBox::PanelBox(const layout::FontLook& font, const QColor& textColor, QWidget* parent)
    : QWidget(parent), designPixelSize_(font.pixelSize), textColor_(textColor) {
  setFont(gameFont(font));
}

void PanelBox::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

void PanelBox::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void PanelBox::setRaised(bool raised) {
  if (raised == raised_) return;
  raised_ = raised;
  update();
}

void PanelBox::setFontPoints(int points) {
  // The design size comes from its own field because font() may already hold an earlier override.
  // For example, 12 points give 16 pixels, and a later 0 brings back the design size.
  const int pixelSize = points == 0 ? designPixelSize_ : pixelsFromPoints(points);
  if (pixelSize == font().pixelSize()) return;
  QFont resized = font();
  resized.setPixelSize(pixelSize);
  setFont(resized);
}

void PanelBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The order matters: the fill covers the whole box, so the bevel and the focus ring must come
  // after it, and the caption goes on top.
  painter.fillRect(rect(), color_);
  drawBevel(painter, rect(), raised_);
  paintFocusRing(painter, *this, rect());
  painter.setPen(textColor_);
  painter.setFont(font());
  // A slideshow caption too long for one row takes two, as a child reads a book.
  painter.drawText(rect().adjusted(CaptionInset, 0, -CaptionInset, 0),
                   Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

}  // namespace zorvik
