#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace korvane {

/// A posable copy of a skeleton's data: bones with their pose, slots with what they show, the drawing
/// order and the skin. Animations pose it; `UpdateWorldTransform` then works out where everything is.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> a_data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& GetData() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& GetDataPointer() const { return m_data; }
    const std::vector<std::unique_ptr<Bone>>& GetBones() const { return m_bones; }
    const std::vector<std::unique_ptr<Slot>>& GetSlots() const { return m_slots; }
    /// Slots in the order they are drawn, the first lowest.
    std::vector<Slot*>& GetDrawOrder() { return m_drawOrder; }
    const std::vector<Slot*>& GetDrawOrder() const { return m_drawOrder; }

    /// Null when there is none of that name.
    Bone* FindBone(std::string_view a_name) const;
    Slot* FindSlot(std::string_view a_name) const;
    /// -1 when there is none of that name.
    int FindSlotIndex(std::string_view a_name) const;

    const std::shared_ptr<Skin>& GetSkin() const { return m_skin; }
    /// Slots showing an attachment of the old skin (or none, with no old skin) take the new skin's
    /// attachment of their setup name, when it has one. Null goes back to the default skin alone.
    void SetSkin(std::shared_ptr<Skin> a_skin);
    /// False, changing nothing, when the data has no skin of that name.
    bool SetSkin(std::string_view a_name);
    /// From the skin, else the data's default skin; null when neither has it.
    std::shared_ptr<Attachment> GetAttachment(int a_slotIndex, const std::string& a_name) const;
    /// Shows that attachment in the slot, or none for an empty name. False, changing nothing, for an
    /// unknown slot or an attachment that no skin has there.
    bool SetAttachment(std::string_view a_slotName, const std::string& a_attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Colours, setup attachments and the setup drawing order.
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    /// Multiplies every slot's colour.
    Color color = Color::White();
    float x = 0;
    float y = 0;
    /// A negative scale flips the skeleton on that axis.
    float scaleX = 1;
    float scaleY = 1;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<std::unique_ptr<Bone>> m_bones;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::vector<Slot*> m_drawOrder;
    std::shared_ptr<Skin> m_skin;
};

}  // namespace korvane
