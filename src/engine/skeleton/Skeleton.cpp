/*
 * Builds the living bones and slots from shared skeleton data and decides which attachment each
 * slot shows. Names are looked up in the current skin first and in the default skin after it, so a
 * skin need only hold what differs. Changing the pose or the skin leaves the world transforms as
 * they were until the next world update.
 */
#include "engine/skeleton/Skeleton.h"

namespace korvane {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> a_data) : m_data(std::move(a_data)) {
    // Relies on each parent standing before its children, as its pointer is taken from the bones
    // made so far; a negative parent marks a root. Bones are held by pointer, so these addresses
    // stay good while the list grows.
    for (const BoneData& bone : m_data->bones)
        m_bones.push_back(std::make_unique<Bone>(
            bone, bone.parent >= 0 ? m_bones[static_cast<std::size_t>(bone.parent)].get() : nullptr));
    for (const SlotData& slot : m_data->slots)
        m_slots.push_back(std::make_unique<Slot>(slot, *m_bones[static_cast<std::size_t>(slot.bone)]));
    // No skin is set yet, so the first attachments come from the default skin.
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view a_name) const {
    const int index = m_data->FindBoneIndex(a_name);
    return index < 0 ? nullptr : m_bones[static_cast<std::size_t>(index)].get();
}

Slot* Skeleton::FindSlot(std::string_view a_name) const {
    const int index = FindSlotIndex(a_name);
    return index < 0 ? nullptr : m_slots[static_cast<std::size_t>(index)].get();
}

int Skeleton::FindSlotIndex(std::string_view a_name) const {
    return m_data->FindSlotIndex(a_name);
}

void Skeleton::SetSkin(std::shared_ptr<Skin> a_skin) {
    // Past this point at least one of the two skins is not null.
    if (a_skin == m_skin)
        return;
    const std::shared_ptr<Skin> fallback = m_data->GetDefaultSkin();
    // Searches the new skin, not the current one, which is replaced only at the end.
    const auto lookUp = [&](int a_slot, const std::string& a_name) {
        std::shared_ptr<Attachment> found = a_skin ? a_skin->GetAttachment(a_slot, a_name) : nullptr;
        return found || !fallback ? found : fallback->GetAttachment(a_slot, a_name);
    };
    // Slots for which the new skin has nothing keep what they show, such as the default skin's
    // attachment.
    if (!m_skin) {
        // The first skin: each slot shows its setup attachment from it, where it has one.
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            const std::string& name = m_slots[i]->GetData().attachment;
            if (!name.empty() && a_skin)
                if (std::shared_ptr<Attachment> shown = a_skin->GetAttachment(static_cast<int>(i), name))
                    m_slots[i]->SetAttachment(std::move(shown));
        }
    } else {
        // Slots showing an attachment of the old skin switch to the new skin's of the same name;
        // what other code put there stays.
        for (const Skin::Entry& entry : m_skin->GetEntries()) {
            if (entry.slotIndex < 0 || entry.slotIndex >= static_cast<int>(m_slots.size()))
                continue;
            Slot& slot = *m_slots[static_cast<std::size_t>(entry.slotIndex)];
            // Compares the attachment itself, not its name, so a remapped copy put in by hand is
            // left alone. If neither the new skin nor the default one has the name, the slot
            // becomes empty.
            if (slot.GetAttachment() == entry.attachment)
                slot.SetAttachment(lookUp(entry.slotIndex, entry.name));
        }
    }
    m_skin = std::move(a_skin);
}

bool Skeleton::SetSkin(std::string_view a_name) {
    std::shared_ptr<Skin> skin = m_data->FindSkin(a_name);
    if (!skin)
        return false;
    SetSkin(std::move(skin));
    return true;
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int a_slotIndex, const std::string& a_name) const {
    if (m_skin)
        if (std::shared_ptr<Attachment> found = m_skin->GetAttachment(a_slotIndex, a_name))
            return found;
    const std::shared_ptr<Skin> fallback = m_data->GetDefaultSkin();
    return fallback ? fallback->GetAttachment(a_slotIndex, a_name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view a_slotName, const std::string& a_attachmentName) {
    const int index = FindSlotIndex(a_slotName);
    if (index < 0)
        return false;
    std::shared_ptr<Attachment> attachment;
    // An empty name skips the lookup and clears the slot; an unknown name fails and leaves the
    // slot as it was.
    if (!a_attachmentName.empty() && !(attachment = GetAttachment(index, a_attachmentName)))
        return false;
    m_slots[static_cast<std::size_t>(index)]->SetAttachment(std::move(attachment));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (const auto& bone : m_bones)
        bone->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Starting from an empty list drops any reordering and keeps repeated calls from adding the
    // slots twice.
    m_drawOrder.clear();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = *m_slots[i];
        m_drawOrder.push_back(&slot);
        slot.color = slot.GetData().color;
        const std::string& name = slot.GetData().attachment;
        // A name found in neither skin leaves the slot empty.
        slot.SetAttachment(name.empty() ? nullptr : GetAttachment(static_cast<int>(i), name));
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, so one pass in order is enough.
    for (const auto& bone : m_bones)
        bone->UpdateWorldTransform(x, y, scaleX, scaleY);
}

}  // namespace korvane
