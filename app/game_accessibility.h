#pragma once

// What a screen reader meets in the window: the cells and Next/Return as
// buttons that can be pressed, the question panel and the stage boxes as text,
// the gauges as indicators whose value is their count, the footer links as
// links. Everything else is Qt's own.

namespace zorvik {

// Once per program, before the first widget is built; again does nothing.
void installGameAccessibility();

}  // namespace zorvik
