#pragma once

#include <memory>

#include "engine/skeleton/SkeletonData.h"

namespace korvane {

class Bone;

/// A slot of a living skeleton: the bone it rides, its tint and what it shows now.
class Slot {
public:
    Slot(const SlotData& a_data, Bone& a_bone) : color(a_data.color), m_data(&a_data), m_bone(&a_bone) {}

    const SlotData& GetData() const { return *m_data; }
    Bone& GetBone() const { return *m_bone; }
    const std::shared_ptr<Attachment>& GetAttachment() const { return m_attachment; }
    void SetAttachment(std::shared_ptr<Attachment> a_attachment) { m_attachment = std::move(a_attachment); }

    Color color;

private:
    const SlotData* m_data;
    Bone* m_bone;
    std::shared_ptr<Attachment> m_attachment;
};

}  // namespace korvane
