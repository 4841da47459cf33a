/*
 * Formats benchmark figures and prints them as rows split by bars.
 */
#include "bench_table.h"

#include <cstdio>
#include <iostream>

namespace zorvik::bench {
namespace {

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void printRow(const std::string& figure, const std::string& measured, const std::string& goal,
              std::optional<bool> met) {
  // The empty case is tested first, since only a filled verdict may be read.
  const std::string verdict = !met ? "-" : *met ? "yes" : "NO";
  std::cout << "row|" << figure << "|" << measured << "|" << goal << "|" << verdict << std::endl;
}

std::string ratioText(double numerator, double denominator, const std::string& unit) {
  // Three significant digits each, so 1234 shows as 1.23e+03; the ratio is taken from the
  // unrounded values.
  return formatted("%.3g ", numerator) + unit + " / " + formatted("%.3g ", denominator) + unit +
         " = " + formatted("%.2f", numerator / denominator);
}

}  // namespace zorvik::bench
