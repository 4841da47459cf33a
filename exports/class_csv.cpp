/*
 * Writes one header, then each child's facts in their stored order, with the name escaped once per
 * child; no children give the header alone.
 */
#include "exports/class_csv.h"

#include "exports/csv_field.h"
#include "exports/progress_csv.h"

namespace zorvik {

std::string classCsv(const std::vector<ClassChild>& children) {
  std::string csv = std::string("player,") + FactCsvColumns + '\n';
  for (const ClassChild& child : children) {
    const std::string player = csvField(child.name);
    for (std::size_t index = 0; index < child.facts.size(); ++index) {
      csv += player + ',' + factCsvRow(child.facts[index], child.stateOf(index)) + '\n';
    }
  }
  return csv;
}

}  // namespace zorvik
