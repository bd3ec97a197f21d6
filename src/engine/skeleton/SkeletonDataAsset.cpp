/*
 * Parses the JSON of a `.skeleton` file into shared skeleton data, along with the sprite atlas it
 * draws from and a material for it. Parse checks the size, reads the JSON and loads the atlas,
 * then gives the root to a Reader that fills one SkeletonData section by section. The order
 * follows the names: slots refer to bones, skins to slots, and animations to bones, slots and
 * events, so each name is turned into an index against what is already read. A bad value throws an
 * AssetError, so no half-read asset is returned. Positions and sizes are converted to world units
 * on the way in.
 */
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/assets/JsonObject.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace korvane {
namespace {

using Json = nlohmann::json;

/// Reads one file, naming the file and the place in every error.
class Reader {
public:
    // Keeps a reference to the path and a bare pointer to the atlas, so both must outlive the
    // reader.
    Reader(const std::string& a_path, const SpriteAtlasAsset* a_atlas) : m_path(a_path), m_atlas(a_atlas) {}

    std::shared_ptr<SkeletonData> Read(const Json& a_root);

private:
    // Being marked as not returning lets Curve end in a call to it without a return value, and
    // lets callers use a checked value straight after.
    [[noreturn]] void Fail(const std::string& a_where, const std::string& a_what) const {
        throw AssetError(m_path + ": " + a_where + ": " + a_what);
    }
    const Json& Object(const Json& a_parent, const char* a_key, const std::string& a_where) const;
    float Number(const Json& a_object, const char* a_key, float a_default, const std::string& a_where) const;
    std::string Text(const Json& a_object, const char* a_key, const std::string& a_default,
                     const std::string& a_where) const;
    Color ReadColor(const Json& a_object, const char* a_key, const std::string& a_where) const;
    float Time(const Json& a_key, float& a_last, const std::string& a_where) const;
    ECurveType Curve(const Json& a_key, const std::string& a_where) const;
    int Bone(const std::string& a_name, const std::string& a_where) const;
    int Slot(const std::string& a_name, const std::string& a_where) const;
    std::vector<glm::vec2> Pairs(const Json& a_object, const char* a_key, float a_scale,
                                 const std::string& a_where) const;

    void ReadBones(const Json& a_root);
    void ReadSlots(const Json& a_root);
    void ReadSkins(const Json& a_root);
    std::shared_ptr<Attachment> ReadAttachment(const std::string& a_name, const Json& a_value,
                                               const std::string& a_where) const;
    void ReadEvents(const Json& a_root);
    std::shared_ptr<Animation> ReadAnimation(const std::string& a_name, const Json& a_value,
                                             const std::string& a_where) const;

    const std::string& m_path;
    // Null when the file names no atlas; attachments then get a default region and no sprite is
    // looked up.
    const SpriteAtlasAsset* m_atlas;
    // Filled in place while reading, so the name lookups see just the sections and entries read so
    // far.
    std::shared_ptr<SkeletonData> m_data = std::make_shared<SkeletonData>();
    // World units for one pixel. Read sets it before any section that multiplies by it.
    float m_unit = 1;
};

// A missing key gives a shared empty object, so callers can loop over the result without a check.
// It is static because a reference is returned. A key that is there but null is an error. The key
// is added to the place as it is, so a nested caller passes a prefix that ends in a dot.
const Json& Reader::Object(const Json& a_parent, const char* a_key, const std::string& a_where) const {
    static const Json kEmpty = Json::object();
    if (!a_parent.contains(a_key))
        return kEmpty;
    const Json& value = a_parent[a_key];
    if (!value.is_object())
        Fail(a_where + a_key, "expected an object");
    return value;
}

float Reader::Number(const Json& a_object, const char* a_key, float a_default, const std::string& a_where) const {
    if (!a_object.contains(a_key))
        return a_default;
    // Indexing a constant JSON object needs the key to exist, hence the test before it.
    const Json& value = a_object[a_key];
    // The range is tested as a double, before narrowing. 1e39 is finite as a double but above the
    // largest float, about 3.4e38, so it is refused here. A null is refused as well, since it is
    // not a number.
    if (!value.is_number() || !std::isfinite(value.get<double>()) ||
        std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
        Fail(a_where + "." + a_key, "expected a finite number");
    return value.get<float>();
}

std::string Reader::Text(const Json& a_object, const char* a_key, const std::string& a_default,
                         const std::string& a_where) const {
    // Null counts as missing, unlike in Number. An empty text that is given stays empty and does
    // not become the default.
    if (!a_object.contains(a_key) || a_object[a_key].is_null())
        return a_default;
    if (!a_object[a_key].is_string())
        Fail(a_where + "." + a_key, "expected a text");
    return a_object[a_key].get<std::string>();
}

Color Reader::ReadColor(const Json& a_object, const char* a_key, const std::string& a_where) const {
    if (!a_object.contains(a_key))
        return Color::White();
    const Json& value = a_object[a_key];
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        Fail(a_where + "." + a_key, "expected [r, g, b] or [r, g, b, a]");
    // Starts opaque white, so [1, 0, 0] reads as red with an alpha of 1. Values outside 0 to 1 are
    // kept as they are.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>()))
            Fail(a_where + "." + a_key, "expected numbers");
        channels[i] = value[i].get<float>();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Checks one key against the time of the key before it, which the caller carries in a_last and
// starts at 0 for each list. Equal times pass: 0, 0.5, 0.5 is fine, while 0.5, 0.2 fails. A key
// without a time counts as 0, so it fails after any later key. When the list is done, a_last holds
// its last time, which the duration is worked out from.
float Reader::Time(const Json& a_key, float& a_last, const std::string& a_where) const {
    if (!a_key.is_object())
        Fail(a_where, "expected a key object");
    const float time = Number(a_key, "time", 0, a_where);
    if (time < 0 || time < a_last)
        Fail(a_where + ".time", "keys must come in time order from 0");
    a_last = time;
    return time;
}

ECurveType Reader::Curve(const Json& a_key, const std::string& a_where) const {
    const std::string curve = Text(a_key, "curve", "linear", a_where);
    if (curve == "linear")
        return ECurveType::Linear;
    if (curve == "stepped")
        return ECurveType::Stepped;
    Fail(a_where + ".curve", "expected \"linear\" or \"stepped\"");
}

// Finds just the bones read so far, which ReadBones relies on to refuse a parent that comes later.
int Reader::Bone(const std::string& a_name, const std::string& a_where) const {
    const int index = m_data->FindBoneIndex(a_name);
    if (index < 0)
        Fail(a_where, "no bone named \"" + a_name + "\"");
    return index;
}

// The index is the slot's place in the setup drawing order, and skins and timelines store it in
// place of the name.
int Reader::Slot(const std::string& a_name, const std::string& a_where) const {
    const int index = m_data->FindSlotIndex(a_name);
    if (index < 0)
        Fail(a_where, "no slot named \"" + a_name + "\"");
    return index;
}

// Unlike the other readers it has no default, so a missing list is an error, though an empty one
// passes. With a scale of 0.01, the list [100, 50] gives the one pair (1, 0.5).
std::vector<glm::vec2> Reader::Pairs(const Json& a_object, const char* a_key, float a_scale,
                                     const std::string& a_where) const {
    const std::string where = a_where + "." + a_key;
    if (!a_object.contains(a_key) || !a_object[a_key].is_array() || a_object[a_key].size() % 2 != 0)
        Fail(where, "expected a list of x, y pairs");
    std::vector<glm::vec2> pairs;
    const Json& list = a_object[a_key];
    // The even length was checked above, so a value at i + 1 is there for each i.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        if (!list[i].is_number() || !list[i + 1].is_number() || !std::isfinite(list[i].get<double>()) ||
            !std::isfinite(list[i + 1].get<double>()))
            Fail(where, "expected numbers");
        pairs.push_back(glm::vec2(list[i].get<float>(), list[i + 1].get<float>()) * a_scale);
    }
    return pairs;
}

std::shared_ptr<SkeletonData> Reader::Read(const Json& a_root) {
    const float pixelsPerUnit = Number(a_root, "pixelsPerUnit", 100, "root");
    // Zero would divide by zero below, and a negative value would mirror the skeleton.
    if (pixelsPerUnit <= 0)
        Fail("pixelsPerUnit", "expected a positive number");
    // Must come before the sections are read. The default of 100 pixels per unit gives 0.01.
    m_unit = 1 / pixelsPerUnit;
    ReadBones(a_root);
    ReadSlots(a_root);
    ReadSkins(a_root);
    ReadEvents(a_root);
    // Animations come last, since their keys name bones, slots and events. The JSON library keeps
    // an object's members sorted by name, so they are stored in name order and not as the file
    // lists them.
    for (const auto& [name, value] : Object(a_root, "animations", "").items())
        m_data->animations.push_back(ReadAnimation(name, value, "animations." + name));
    return m_data;
}

void Reader::ReadBones(const Json& a_root) {
    if (!a_root.contains("bones") || !a_root["bones"].is_array() || a_root["bones"].empty())
        Fail("bones", "expected a list of at least one bone");
    const Json& bones = a_root["bones"];
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const std::string where = "bones[" + std::to_string(i) + "]";
        const Json& value = bones[i];
        if (!value.is_object())
            Fail(where, "expected an object");
        BoneData bone;
        bone.name = Text(value, "name", "", where);
        if (bone.name.empty())
            Fail(where + ".name", "every bone needs a name");
        // Lookups stop at the first match, so a second bone of the same name could never be
        // reached.
        if (m_data->FindBoneIndex(bone.name) >= 0)
            Fail(where + ".name", "a second bone named \"" + bone.name + "\"");
        // This bone is not in the list yet, so naming itself fails just as naming a later bone
        // does, and the parents can't form a loop.
        const std::string parent = Text(value, "parent", "", where);
        // Parents come first, so that one pass in order poses the whole skeleton.
        bone.parent = parent.empty() ? -1 : Bone(parent, where + ".parent");
        bone.length = Number(value, "length", 0, where) * m_unit;
        // At 100 pixels per unit, an x of 250 becomes 2.5. The rotation and scales below have no
        // length in them and are stored as written.
        bone.x = Number(value, "x", 0, where) * m_unit;
        bone.y = Number(value, "y", 0, where) * m_unit;
        bone.rotation = Number(value, "rotation", 0, where);
        bone.scaleX = Number(value, "scaleX", 1, where);
        bone.scaleY = Number(value, "scaleY", 1, where);
        m_data->bones.push_back(std::move(bone));
    }
}

// A skeleton may have no slots, though it must have a bone. The order of the list is kept, as it
// is the setup drawing order.
void Reader::ReadSlots(const Json& a_root) {
    if (!a_root.contains("slots"))
        return;
    if (!a_root["slots"].is_array())
        Fail("slots", "expected a list of slots");
    const Json& slots = a_root["slots"];
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string where = "slots[" + std::to_string(i) + "]";
        const Json& value = slots[i];
        if (!value.is_object())
            Fail(where, "expected an object");
        SlotData slot;
        slot.name = Text(value, "name", "", where);
        if (slot.name.empty())
            Fail(where + ".name", "every slot needs a name");
        if (m_data->FindSlotIndex(slot.name) >= 0)
            Fail(where + ".name", "a second slot named \"" + slot.name + "\"");
        // The bone is required: without one the name is empty, and no bone can have an empty name.
        slot.bone = Bone(Text(value, "bone", "", where), where + ".bone");
        slot.color = ReadColor(value, "color", where);
        // Kept as a name, because the skins that hold the attachments are read after the slots.
        slot.attachment = Text(value, "attachment", "", where);
        m_data->slots.push_back(std::move(slot));
    }
}

void Reader::ReadSkins(const Json& a_root) {
    // Added even when the file has no skins, so the first skin is the default one that skeletons
    // fall back on.
    m_data->skins.push_back(std::make_shared<Skin>("default"));
    for (const auto& [skinName, skinValue] : Object(a_root, "skins", "").items()) {
        const std::string where = "skins." + skinName;
        if (!skinValue.is_object())
            Fail(where, "expected slots by name");
        // A skin called "default" in the file fills the one already added, so there are never two
        // of that name.
        std::shared_ptr<Skin> skin = skinName == "default" ? m_data->skins.front() : std::make_shared<Skin>(skinName);
        for (const auto& [slotName, attachments] : skinValue.items()) {
            const int slot = Slot(slotName, where + "." + slotName);
            if (!attachments.is_object())
                Fail(where + "." + slotName, "expected attachments by name");
            // Attachments are stored by slot and name together, so the same name can stand for
            // different attachments in different slots.
            for (const auto& [name, value] : attachments.items())
                skin->SetAttachment(slot, name, ReadAttachment(name, value, where + "." + slotName + "." + name));
        }
        // The default skin is already in the list, and adding it again would list it twice.
        if (skinName != "default")
            m_data->skins.push_back(std::move(skin));
    }
}

// Makes a region or a mesh attachment from one entry of a skin. The picture and colour are read
// the same way for both kinds; the type then decides which other values are needed.
std::shared_ptr<Attachment> Reader::ReadAttachment(const std::string& a_name, const Json& a_value,
                                                   const std::string& a_where) const {
    if (!a_value.is_object())
        Fail(a_where, "expected an object");
    TextureRegion region;
    // The attachment's own name is the sprite's name unless a path is given, which lets several
    // attachments share one picture.
    const std::string path = Text(a_value, "path", a_name, a_where);
    if (m_atlas) {
        const std::shared_ptr<Sprite> sprite = m_atlas->GetSprite(path);
        if (!sprite)
            Fail(a_where + ".path", "the atlas has no sprite \"" + path + "\"");
        region = {sprite->texture, sprite->rect};
    }
    const Color color = ReadColor(a_value, "color", a_where);
    const std::string type = Text(a_value, "type", "region", a_where);
    if (type == "region") {
        RegionAttachment::Placement placement;
        // Placement is in world units like the bones, so that both can be combined without another
        // conversion.
        placement.x = Number(a_value, "x", 0, a_where) * m_unit;
        placement.y = Number(a_value, "y", 0, a_where) * m_unit;
        placement.rotation = Number(a_value, "rotation", 0, a_where);
        placement.scaleX = Number(a_value, "scaleX", 1, a_where);
        placement.scaleY = Number(a_value, "scaleY", 1, a_where);
        // By default as large as its picture.
        placement.width = Number(a_value, "width", region.rect.z, a_where) * m_unit;
        // A sprite 64 pixels high becomes 0.64 units at 100 pixels per unit; scaleY is kept apart
        // from that.
        placement.height = Number(a_value, "height", region.rect.w, a_where) * m_unit;
        return std::make_shared<RegionAttachment>(a_name, placement, region, color);
    }
    if (type != "mesh")
        Fail(a_where + ".type", "expected \"region\" or \"mesh\"");
    // Vertices are lengths and take the unit scale. Texture coordinates are not, so the next line
    // passes 1.
    std::vector<glm::vec2> vertices = Pairs(a_value, "vertices", m_unit, a_where);
    std::vector<glm::vec2> uvs = Pairs(a_value, "uvs", 1, a_where);
    // A triangle index picks a vertex and its texture coordinates at once, so both lists must have
    // the same length.
    if (uvs.size() != vertices.size())
        Fail(a_where + ".uvs", "expected one pair for each vertex");
    const std::string where = a_where + ".triangles";
    if (!a_value.contains("triangles") || !a_value["triangles"].is_array() || a_value["triangles"].empty() ||
        a_value["triangles"].size() % 3 != 0)
        Fail(where, "expected a list of vertex indices, three a triangle");
    std::vector<unsigned> triangles;
    for (const Json& index : a_value["triangles"]) {
        // Tested as a signed 64-bit value before narrowing, since -1 as an unsigned number would
        // be a huge index. With 4 vertices, 3 passes and 4 fails. Without vertices no index can
        // pass, and an empty triangle list is refused above, so a mesh that gets through has at
        // least one vertex.
        if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
            index.get<std::int64_t>() >= static_cast<std::int64_t>(vertices.size()))
            Fail(where, "expected indices below the " + std::to_string(vertices.size()) + " vertices");
        triangles.push_back(index.get<unsigned>());
    }
    return std::make_shared<MeshAttachment>(a_name, std::move(vertices), std::move(uvs), std::move(triangles), region,
                                            color);
}

// The values read here are defaults: ReadAnimation copies them into each event key that leaves its
// own out.
void Reader::ReadEvents(const Json& a_root) {
    for (const auto& [name, value] : Object(a_root, "events", "").items()) {
        const std::string where = "events." + name;
        if (!value.is_object())
            Fail(where, "expected an object");
        EventData event;
        event.name = name;
        event.intValue = static_cast<int>(Number(value, "int", 0, where));
        event.floatValue = Number(value, "float", 0, where);
        event.stringValue = Text(value, "string", "", where);
        m_data->events.push_back(std::move(event));
    }
}

// Turns each list of keys into one timeline and keeps the events in a list of their own. Along the
// way the duration grows to the latest key time found in any list. Names are resolved to indices
// here, so a misspelt bone, slot or event stops the load and is not found out during play.
std::shared_ptr<Animation> Reader::ReadAnimation(const std::string& a_name, const Json& a_value,
                                                 const std::string& a_where) const {
    if (!a_value.is_object())
        Fail(a_where, "expected an object");
    std::vector<std::unique_ptr<Timeline>> timelines;
    float duration = 0;
    // An empty list is refused, so no timeline is made without a key. The key must exist in the
    // parent, which callers make sure of by looping over its members or testing for it first.
    const auto keysOf = [&](const Json& a_parent, const char* a_key, const std::string& a_keyWhere) -> const Json& {
        const Json& keys = a_parent[a_key];
        if (!keys.is_array() || keys.empty())
            Fail(a_keyWhere, "expected a list of keys");
        return keys;
    };
    // The keys of one timeline in time order, each made by `a_make(key, time, where)`.
    const auto readKeys = [&](const Json& a_keys, const std::string& a_where, float& a_last, auto a_make) {
        // The element type is whatever the given function returns. The call inside decltype is
        // never run; it only names the type.
        std::vector<decltype(a_make(a_keys[0], 0.0f, a_where))> read;
        for (std::size_t i = 0; i < a_keys.size(); ++i) {
            const std::string keyWhere = a_where + "[" + std::to_string(i) + "]";
            const float time = Time(a_keys[i], a_last, keyWhere);
            read.push_back(a_make(a_keys[i], time, keyWhere));
        }
        return read;
    };

    // The dot is passed here because Object joins the place and the key without one.
    for (const auto& [boneName, channels] : Object(a_value, "bones", a_where + ".").items()) {
        const std::string where = a_where + ".bones." + boneName;
        const int bone = Bone(boneName, where);
        if (!channels.is_object())
            Fail(where, "expected timelines by kind");
        // Loops over what the file holds instead of asking for known kinds, so a misspelt kind
        // ends in an error and is not skipped.
        for (const auto& [kind, unused] : channels.items()) {
            const std::string kindWhere = where + "." + kind;
            const Json& keys = keysOf(channels, kind.c_str(), kindWhere);
            // Starts afresh for each timeline, as their key times need not follow one another.
            float last = 0;
            if (kind == "rotate") {
                auto read =
                    readKeys(keys, kindWhere, last, [&](const Json& a_key, float a_time, const std::string& a_at) {
                        return RotateTimeline::Key{a_time, Number(a_key, "angle", 0, a_at), Curve(a_key, a_at)};
                    });
                timelines.push_back(std::make_unique<RotateTimeline>(bone, std::move(read)));
            } else if (kind == "translate" || kind == "scale") {
                // Both kinds share a timeline type but differ in unit and default. At 100 pixels
                // per unit, a translate key with only x = 50 becomes (0.5, 0), while a scale key
                // with only x = 2 becomes (2, 1), leaving the other axis at its neutral value.
                const bool translate = kind == "translate";
                const float unit = translate ? m_unit : 1.0f;
                const float fallback = translate ? 0.0f : 1.0f;
                auto read =
                    readKeys(keys, kindWhere, last, [&](const Json& a_key, float a_time, const std::string& a_at) {
                        return TranslateTimeline::Key{a_time, Number(a_key, "x", fallback, a_at) * unit,
                                                      Number(a_key, "y", fallback, a_at) * unit, Curve(a_key, a_at)};
                    });
                timelines.push_back(std::make_unique<TranslateTimeline>(
                    translate ? TranslateTimeline::EKind::Translate : TranslateTimeline::EKind::Scale, bone,
                    std::move(read)));
            } else {
                Fail(kindWhere, "expected \"rotate\", \"translate\" or \"scale\"");
            }
            // Reading the keys left the time of this timeline's last one here.
            duration = std::max(duration, last);
        }
    }

    for (const auto& [slotName, channels] : Object(a_value, "slots", a_where + ".").items()) {
        const std::string where = a_where + ".slots." + slotName;
        const int slot = Slot(slotName, where);
        if (!channels.is_object())
            Fail(where, "expected timelines by kind");
        for (const auto& [kind, unused] : channels.items()) {
            const std::string kindWhere = where + "." + kind;
            const Json& keys = keysOf(channels, kind.c_str(), kindWhere);
            float last = 0;
            if (kind == "attachment") {
                auto read =
                    readKeys(keys, kindWhere, last, [&](const Json& a_key, float a_time, const std::string& a_at) {
                        // A missing or null name becomes an empty one, the same form a slot's
                        // setup uses for no attachment. These keys carry no curve, as there is
                        // nothing between two attachments to blend.
                        return AttachmentTimeline::Key{a_time, Text(a_key, "name", "", a_at)};
                    });
                timelines.push_back(std::make_unique<AttachmentTimeline>(slot, std::move(read)));
            } else if (kind == "color") {
                auto read =
                    readKeys(keys, kindWhere, last, [&](const Json& a_key, float a_time, const std::string& a_at) {
                        // A key without a colour counts as opaque white, not as the colour of the
                        // key before it.
                        return ColorTimeline::Key{a_time, ReadColor(a_key, "color", a_at), Curve(a_key, a_at)};
                    });
                timelines.push_back(std::make_unique<ColorTimeline>(slot, std::move(read)));
            } else {
                Fail(kindWhere, "expected \"attachment\" or \"color\"");
            }
            duration = std::max(duration, last);
        }
    }

    // There is one drawing order for the whole skeleton, so this is a single list of keys with no
    // names above it.
    if (a_value.contains("drawOrder")) {
        const std::string where = a_where + ".drawOrder";
        const Json& keys = keysOf(a_value, "drawOrder", where);
        std::vector<DrawOrderTimeline::Key> read;
        float last = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyWhere = where + "[" + std::to_string(i) + "]";
            // The time is checked and stored at once. The order stays empty for a key that gives
            // none.
            DrawOrderTimeline::Key key{Time(keys[i], last, keyWhere), {}};
            if (keys[i].contains("order")) {
                const Json& order = keys[i]["order"];
                // The right count, known names and no repeats together make each order a full
                // rearrangement of the slots. With three slots a, b and c, the list a, b, a has
                // the right length but fails at the second a, so c can't go missing unnoticed.
                if (!order.is_array() || order.size() != m_data->slots.size())
                    Fail(keyWhere + ".order", "expected every slot's name once");
                std::set<int> seen;
                for (const Json& name : order) {
                    if (!name.is_string())
                        Fail(keyWhere + ".order", "expected slot names");
                    const int slot = Slot(name.get<std::string>(), keyWhere + ".order");
                    if (!seen.insert(slot).second)
                        Fail(keyWhere + ".order", "slot \"" + name.get<std::string>() + "\" comes twice");
                    key.order.push_back(slot);
                }
            }
            read.push_back(std::move(key));
        }
        duration = std::max(duration, last);
        timelines.push_back(std::make_unique<DrawOrderTimeline>(std::move(read)));
    }

    std::vector<SkeletonEvent> events;
    if (a_value.contains("events")) {
        const std::string where = a_where + ".events";
        const Json& keys = keysOf(a_value, "events", where);
        float last = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyWhere = where + "[" + std::to_string(i) + "]";
            SkeletonEvent event;
            // Events follow the same time rule as other keys, so several may share one time and
            // keep the order of the file.
            event.time = Time(keys[i], last, keyWhere);
            event.name = Text(keys[i], "name", "", keyWhere);
            // The event must be declared in the file's own events section, as its values stand in
            // for those the key leaves out.
            const EventData* data = m_data->FindEvent(event.name);
            if (!data)
                Fail(keyWhere + ".name", "no event named \"" + event.name + "\"");
            event.intValue = static_cast<int>(Number(keys[i], "int", static_cast<float>(data->intValue), keyWhere));
            event.floatValue = Number(keys[i], "float", data->floatValue, keyWhere);
            event.stringValue = Text(keys[i], "string", data->stringValue, keyWhere);
            events.push_back(std::move(event));
        }
        // Events count towards the duration too, so an event after the last pose key still falls
        // within the animation.
        duration = std::max(duration, last);
    }
    // A file may lengthen an animation but not cut it short. With the last key at 1.2 seconds, a
    // duration of 2 is accepted and 1 is refused. Without one the animation ends at its last key,
    // and with no keys either it lasts 0 seconds.
    const float given = Number(a_value, "duration", duration, a_where);
    if (given < duration)
        Fail(a_where + ".duration", "shorter than its last key");
    return std::make_shared<Animation>(a_name, given, std::move(timelines), std::move(events));
}

}  // namespace

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::Parse(const std::string& a_path, const std::string& a_bytes,
                                                            AssetLoader& a_loader) {
    // Tested before parsing, so an oversized file costs no parsing time or memory. The shift by 20
    // turns bytes into MiB for the message.
    if (a_bytes.size() > kMaxFileSize)
        throw AssetError(a_path + ": larger than the " + std::to_string(kMaxFileSize >> 20) +
                         " MiB a skeleton may have");
    std::string why;
    const Json root = ParseJsonObject(a_bytes, why);
    // A null root is how a failed parse shows, with the reason left in the text passed along.
    if (root.is_null())
        throw AssetError(a_path + ": " + why);
    auto asset = std::make_unique<SkeletonDataAsset>();
    // Without an atlas the asset has no material either, so SkeletonAnimation then draws only with
    // the renderer's own.
    const SpriteAtlasAsset* atlas = nullptr;
    if (root.contains("atlas")) {
        if (!root["atlas"].is_string())
            throw AssetError(a_path + ": atlas: expected the path of a sprite atlas");
        // The asset keeps the request, and the bare atlas pointer below is taken from it, so the
        // request has to stay in place while the Reader works.
        asset->atlasRequest = a_loader.Load(root["atlas"].get<std::string>(), SpriteAtlasAsset::kAssetKind);
        atlas = asset->atlasRequest->GetAsset<SpriteAtlasAsset>();
        if (!atlas)
            throw AssetError(a_path + ": atlas: " + asset->atlasRequest->GetError());
        asset->material = std::make_shared<Material>(Shader::Find("Sprite"));
        asset->material->SetName(a_path);
        // A negative scale turns the triangles' winding round, so with culling on a flipped
        // skeleton could vanish.
        asset->material->SetCullMode(ECullMode::Off);
        // Attachments with this texture can use the material as it is; SkeletonAnimation clones it
        // for any other.
        asset->material->SetMainTexture(atlas->textureRequest->GetAsset<TextureAsset>()->texture);
    }
    // A throw from here frees the half-made asset, since nothing else owns it yet.
    asset->data = Reader(a_path, atlas).Read(root);
    return asset;
}

void RegisterSkeletonAssets(AssetLoader& a_loader) {
    TypeOf<SkeletonAnimation>();
    a_loader.RegisterKind(SkeletonDataAsset::kAssetKind, {".skeleton"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
                              // Errors from Parse are not caught here, so they reach whoever runs
                              // this function.
                              return std::unique_ptr<Asset>(SkeletonDataAsset::Parse(a_path, a_bytes, a_loader));
                          });
}

}  // namespace korvane
