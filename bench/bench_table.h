#pragma once

// Every bench program prints its figures as rows of one table; scripts/bench
// picks the rows out of their output (lines starting with "row|") and lines
// them up.

#include <optional>
#include <string>

namespace zorvik::bench {

// met is empty where a figure is shown for comparison only.
void printRow(const std::string& figure, const std::string& measured, const std::string& goal,
              std::optional<bool> met);

// "12.3 ms / 4.56 ms = 2.70"
std::string ratioText(double numerator, double denominator, const std::string& unit);

}  // namespace zorvik::bench
