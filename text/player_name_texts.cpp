#include "text/player_name_texts.h"

#include <array>

#include "text/catalogue.h"
#include "text/filled_text.h"

namespace zorvik {
namespace {

// In the order of NameRefusal; "%1" stands for the name and "%2" for the
// most characters a name may have.
constexpr auto RefusalRows = std::to_array<CatalogueText>({
    inCatalogue("PlayerName", "Type the child's name."),
    inCatalogue("PlayerName", "The name is too long: %2 characters at most."),
    inCatalogue("PlayerName",
                "A name cannot hold a tab, a line break or another control character."),
    inCatalogue("PlayerName", "The name holds characters that cannot be read."),
    inCatalogue("PlayerName", "There is a child called “%1” already."),
    inCatalogue("PlayerName", "There is no child called “%1”."),
});
static_assert(RefusalRows.size() == static_cast<std::size_t>(NameRefusal::NotThere) + 1,
              "one row for each refusal");

}  // namespace

std::string playerNameRefusalText(NameRefusal refusal, const std::string& name, Language language) {
  return filled(translated(RefusalRows[static_cast<std::size_t>(refusal)], language),
                {name, std::to_string(MaxPlayerNameCharacters)});
}

}  // namespace zorvik
