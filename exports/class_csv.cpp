#include "exports/class_csv.h"

#include "exports/progress_csv.h"

namespace zorvik {
namespace {

// A name as one CSV field: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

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
