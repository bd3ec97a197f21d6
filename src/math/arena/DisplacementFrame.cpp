// The one step of the maths that reads the running engine's clock. It lives apart from the rest of
// `Displacement` so that the maths still builds and runs alone, without the engine's sources.
#include "engine/scene/World.h"
#include "math/arena/Displacement.h"

namespace korvane::QMath {

void Displacement::PreMove() {
    const World* world = World::TryCurrent();
    const float seconds = world != nullptr ? world->GetTime().GetDeltaTime() : 0.0f;
    PreMove(LFloat::FromRaw(wrap::Truncate32(seconds * 1000.0f)));
}

}  // namespace korvane::QMath
