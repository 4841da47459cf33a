/*
 * Looks up a state's text in a table indexed by the state's numeric value.
 */
#include "progress_view/fact_state_name.h"

#include <array>

#include "text/progress_texts.h"

namespace zorvik {
namespace {

// Must stay in the order of FactState's values, or states get each other's names.
constexpr std::array<ProgressText, FactStateCount> StateNames = {
    ProgressText::NotAskedYet, ProgressText::Learning, ProgressText::Slow,
    ProgressText::RightSoFar,  ProgressText::Known,    ProgressText::Mastered};

}  // namespace

QString factStateName(FactState state, Language language) {
  return QString::fromStdString(
      progressText(StateNames[static_cast<std::size_t>(state)], language));
}

}  // namespace zorvik
