#pragma once

namespace korvane {

/// Something its owner advances once a frame by the frame's elapsed seconds.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Tick(float a_fElapsed) = 0;
};

}  // namespace korvane
