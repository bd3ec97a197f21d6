#pragma once

#include <memory>

namespace korvane {

/// Lets a member that calls out (to a script, an event, a timeline) learn whether its own object
/// still stands when the call returns: any callback may destroy its caller, and then nothing of the
/// object may be read. Hold one as a member and keep a `Watch()` across the call.
///
/// A copy is a token of its own, since the copy is another object.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    /// Expires when this token's object is destroyed.
    std::weak_ptr<const void> Watch() const { return m_alive; }

private:
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

}  // namespace korvane
