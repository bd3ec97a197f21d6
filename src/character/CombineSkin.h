#pragma once

#include <string>

namespace korvane {

/// A character's look: the object-template paths of its skeleton and of its parts. The host loads
/// the skeleton, `equipment_face`, `wing` and `wingAnimation`; `body`, `face` and `head` only take
/// part in the comparison that tells a model view when to rebuild.
class CombineSkin {
public:
    std::string skeleton;
    std::string body;
    std::string face;
    std::string head;
    std::string wing;
    std::string wingAnimation;
    std::string equipment_face;

    /// True when the skeleton, body, face or head differ, or when both the wing and its animation
    /// differ; otherwise exactly when `equipment_face` differs. A new wing that keeps its animation
    /// does not count: the wing's look follows its animation.
    bool IsUpdateSkin(const CombineSkin& a_skin) const;
};

}  // namespace korvane
