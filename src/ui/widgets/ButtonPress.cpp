/*
 * Shrinks a transform on press, restores it on release and tracks the pointer's state; the rest
 * scale must be recorded before an animated release, or x and y return to 1.
 */
#include "ui/widgets/ButtonPress.h"

#include "engine/scene/Transform.h"

namespace korvane {

void ButtonPress::RecordRestScale(const Transform& a_transform) {
    normalScaleX = a_transform.GetLocalScale().x;
    normalScaleY = a_transform.GetLocalScale().y;
}

void ButtonPress::Down(Transform& a_transform, bool a_bAnimate, float a_fTime) {
    if (a_bAnimate) {
        downScale = 0.95f;
        // Two presses without a release shrink it twice.
        const Vector3 scale = a_transform.GetLocalScale();
        a_transform.SetLocalScale({scale.x * downScale, scale.y * downScale, 1});
    }
    isLongPress = false;
    isPointerDown = true;
    timePointerDown = a_fTime;
}

void ButtonPress::Up(Transform& a_transform, bool a_bAnimate) {
    // Assigning the recorded scale undoes repeated presses at once: from 2, two presses reach
    // 1.805 and one release gives 2.
    if (a_bAnimate)
        a_transform.SetLocalScale({normalScaleX, normalScaleY, 1});
    isPointerDown = false;
}

}  // namespace korvane
