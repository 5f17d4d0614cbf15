// One decision of a wild dinosaur.
//
// The dinosaurs' perception and choices (sleep, eating, chasing, patrols, flight and attacks) are
// not in the game yet; until they are, a decision only takes its frame, as a real one does, so
// the step that starts one behaves as it will.
#include "world/map_generator.h"

namespace fern {

Routine MapGenerator::Dino_SetBehaviour(CharacterObject* /*group*/) { co_await NextFrame(); }

}  // namespace fern
