#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class Camera;
class GraphicRaycaster;

/// What a pointer's ray met on a canvas.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<GraphicRaycaster> module;
    /// From the event camera along its view; 0 on the overlay.
    float distance = 0.0f;
    /// The order its canvas draws in, and its place in that canvas's drawing: higher lies on top.
    int sortingOrder = 0;
    int depth = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

/// One pointer as the event system follows it: the mouse (id -1) or a finger (ids from 0). Handlers receive it
/// with every pointer event; positions are screen pixels from the bottom-left corner.
class PointerEventData {
public:
    int pointerId = -1;
    Vector2 position;
    /// Since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel steps: x to the right, y away from the user.
    Vector2 scrollDelta;
    /// What the pointer is over now and was over when it pressed.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object that took the press (its down or click handler), the object first hit, and the one that
    /// takes drags.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> pointerEnter;
    /// The objects the pointer is inside, from the one hit up to the top.
    std::vector<Handle<GameObject>> hovered;
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler of the potential drag may clear it so that the drag starts at the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
    /// A handler marks the event used, for the handlers after it to see.
    bool used = false;

    void Use() { used = true; }
    /// The camera of the canvas the pointer pressed on, or is over; null on the overlay.
    const Camera* GetPressEventCamera() const;
    const Camera* GetEnterEventCamera() const;
};

}  // namespace korvane
