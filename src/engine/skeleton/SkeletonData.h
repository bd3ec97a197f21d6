#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace korvane {

/// A bone as set up: its parent (-1 for a root, else an earlier bone) and its place under it.
struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0;
    float x = 0;
    float y = 0;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// A slot as set up: the bone it rides, its tint and the attachment it shows at first.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    /// Empty for none.
    std::string attachment;
};

/// An event that animations send, with the values it carries unless a key gives others.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// What a `.skeleton` file holds, shared by every skeleton made from it: bones (each after its
/// parent), slots in their setup drawing order, skins, events and animations. Never changed after
/// loading.
class SkeletonData {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    /// The first is the default skin (named "default"), which every skeleton falls back on.
    std::vector<std::shared_ptr<Skin>> skins;
    std::vector<EventData> events;
    std::vector<std::shared_ptr<Animation>> animations;

    int FindBoneIndex(std::string_view a_name) const;
    int FindSlotIndex(std::string_view a_name) const;
    /// Null when there is none of that name.
    std::shared_ptr<Skin> FindSkin(std::string_view a_name) const;
    std::shared_ptr<Skin> GetDefaultSkin() const { return skins.empty() ? nullptr : skins.front(); }
    const EventData* FindEvent(std::string_view a_name) const;
    std::shared_ptr<Animation> FindAnimation(std::string_view a_name) const;
};

}  // namespace korvane
