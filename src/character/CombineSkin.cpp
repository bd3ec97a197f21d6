/*
 * Compares two looks path by path and stops at the first difference that calls for a new model.
 */
#include "character/CombineSkin.h"

namespace korvane {

bool CombineSkin::IsUpdateSkin(const CombineSkin& a_skin) const {
    if (skeleton != a_skin.skeleton || body != a_skin.body || face != a_skin.face || head != a_skin.head)
        return true;
    if (wing != a_skin.wing && wingAnimation != a_skin.wingAnimation)
        return true;
    return equipment_face != a_skin.equipment_face;
}

}  // namespace korvane
