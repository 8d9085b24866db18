#include "game/characters/CharacterComponents.h"

namespace zdr {

// The concrete characters register here.
void RegisterCharacterComponents() {}

}  // namespace zdr
