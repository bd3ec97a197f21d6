#pragma once

namespace korvane {

class Transform;

/// The press bookkeeping and shrink animation that both button widgets share.
struct ButtonPress {
    /// Takes the transform's scale as the one a release returns to.
    void RecordRestScale(const Transform& a_transform);
    /// With `a_bAnimate`, shrinks the current scale (not the rest scale) to 0.95 of itself.
    void Down(Transform& a_transform, bool a_bAnimate, float a_fTime);
    /// With `a_bAnimate`, back to the rest scale.
    void Up(Transform& a_transform, bool a_bAnimate);

    bool isLongPress = false;
    float downScale = 1;
    float timeLongPress = 0.5f;
    bool isPointerDown = false;
    /// The engine time of the last press.
    float timePointerDown = 0;
    float normalScaleX = 1;
    float normalScaleY = 1;
};

}  // namespace korvane
