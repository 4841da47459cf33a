#pragma once

#include <string>

namespace zorvik {

// A text as one CSV field, such as a child's name: quoted, with its quotes
// doubled, when it holds a comma, a quote or a line end. A text a spreadsheet
// would run as a formula, one starting with =, +, -, @, a tab or a carriage
// return, gets a ' in front, so the spreadsheet shows it as text.
std::string csvField(const std::string& text);

}  // namespace zorvik
