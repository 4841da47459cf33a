/*
 * Builds a widget of small swatches, each beside the name of its state. factStateLegend goes
 * through AllFactStates and has legendEntry make one entry for each. Colour, ink and mark come
 * from FactGrid's static functions, so a change to the look of the grid's cells reaches the key as
 * well.
 */
#include "progress_view/fact_state_legend.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "learning/fact_state_palette.h"
#include "progress_view/fact_grid.h"
#include "progress_view/fact_state_name.h"

namespace zorvik {
namespace {

QWidget* legendEntry(FactState state, Language language, QWidget* parent) {
  auto* entry = new QWidget(parent);
  auto* row = new QHBoxLayout(entry);
  row->setContentsMargins(0, 0, 0, 0);
  auto* swatch = new QLabel(FactGrid::markOf(state), entry);
  swatch->setFixedSize(18, 18);
  swatch->setAlignment(Qt::AlignCenter);
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, FactGrid::fillOf(state));
  palette.setColor(QPalette::WindowText, FactGrid::inkOf(state));
  swatch->setPalette(palette);
  row->addWidget(swatch);
  row->addWidget(new QLabel(factStateName(state, language), entry));
  return entry;
}

}  // namespace

QWidget* factStateLegend(Language language, QWidget* parent, Qt::Orientation orientation) {
  auto* legend = new QWidget(parent);
  auto* entries = new QBoxLayout(
      orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, legend);
  entries->setContentsMargins(0, 0, 0, 0);
  for (const FactState state : AllFactStates) {
    entries->addWidget(legendEntry(state, language, legend));
  }
  // Takes up the spare room at the end, so the entries stay together at the start instead of
  // spreading out.
  entries->addStretch();
  return legend;
}

}  // namespace zorvik
