#pragma once

#include <string>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace korvane {

class GameObject;
class TimelineAsset;

/// What timelines' animation clips move on one object, as it stood before they moved it, so that it can
/// be put back: the look its template gave it, whatever pose an effect left behind.
class AuthoredPose {
public:
    /// Records, for every field that the timeline's clips animate and this pose does not hold yet, the
    /// value it has on `a_root` now.
    void Capture(GameObject& a_root, const TimelineAsset& a_timeline);
    /// Writes every recorded value back; fields that have gone since are passed over.
    void Restore(GameObject& a_root) const;
    void Clear() { m_fields.clear(); }
    bool Empty() const { return m_fields.empty(); }

private:
    struct Field {
        std::string path;
        std::string component;
        std::string field;
        FieldValue value;
    };

    std::vector<Field> m_fields;
};

}  // namespace korvane
