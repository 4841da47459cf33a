#pragma once

// The names a copy of a record is offered or written under, the same by hand
// and by the automatic copier, so a teacher's folder holds one file per child
// and record: "Anna-3f9c2a.sqlite".

#include <string>

#include "user_folders/file_name_part.h"

namespace zorvik {

// The child's name made safe, then the record's id: "Anna-3f9c2a.sqlite";
// "progress-3f9c2a.sqlite" for the player without a name (or a name with
// nothing safe in it). An empty id, for a record not written yet, leaves the
// id out.
std::string copyFileName(const std::string& player, const std::string& recordId);

}  // namespace zorvik
