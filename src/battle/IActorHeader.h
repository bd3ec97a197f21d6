#pragma once

#include "engine/scene/Vector3.h"

namespace korvane {

/// The head-up display over a battle unit, as the unit drives it: the screens' widget implements
/// it, and the unit keeps it over its model and shows or hides it with the unit's decorations.
class IActorHeader {
public:
    virtual ~IActorHeader() = default;
    virtual void SetWorldPosition(const Vector3& a_position) = 0;
    /// Without the fade animation.
    virtual void Show() = 0;
    /// Without the fade animation; the widget with id 2 (an image) is hidden first.
    virtual void Hide() = 0;
};

}  // namespace korvane
