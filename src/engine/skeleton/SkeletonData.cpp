/*
 * Finds parts of a skeleton by name, walking each list from the front, so a lookup takes longer as
 * its list grows.
 */
#include "engine/skeleton/SkeletonData.h"

namespace korvane {
namespace {

template <class List>
int IndexByName(const List& a_list, std::string_view a_name) {
    // The first match wins. An index stays right only while the list keeps its order, and -1 tells
    // a missing name from index 0.
    for (std::size_t i = 0; i < a_list.size(); ++i)
        if (a_list[i].name == a_name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view a_name) const {
    return IndexByName(bones, a_name);
}

int SkeletonData::FindSlotIndex(std::string_view a_name) const {
    return IndexByName(slots, a_name);
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view a_name) const {
    for (const auto& skin : skins)
        if (skin->GetName() == a_name)
            return skin;
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view a_name) const {
    const int index = IndexByName(events, a_name);
    // Points into the vector, so adding events later may leave it dangling.
    return index < 0 ? nullptr : &events[static_cast<std::size_t>(index)];
}

std::shared_ptr<Animation> SkeletonData::FindAnimation(std::string_view a_name) const {
    for (const auto& animation : animations)
        if (animation->GetName() == a_name)
            return animation;
    return nullptr;
}

}  // namespace korvane
