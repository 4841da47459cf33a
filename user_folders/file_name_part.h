#pragma once

#include <string>

namespace zorvik {

// `name` made safe as part of a file name on any disk a copy is carried on:
// no '/', '\\', control character or any of :*?"<>|, each such character a
// '-'; no leading '.', and no spaces at either end. Empty when nothing is left.
std::string safeFileNamePart(const std::string& name);

}  // namespace zorvik
