#pragma once

#include <string>
#include <vector>

#include "class_record/class_record.h"

namespace zorvik {

// The header and one row per child and fact, the children by name:
// player,factor_a,factor_b,answers,right,wrong,median_answer_ms,last_answered,state
// where the columns after the player's are those of the record's own CSV.
std::string classCsv(const std::vector<ClassChild>& children);

}  // namespace zorvik
