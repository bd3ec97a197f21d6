/*
 * Builds a character from a skeleton instance and part instances, then ties the parts' skinned
 * renderers to the skeleton. The constructor gathers the skeleton's transforms once and hands that
 * list to AttachPart for each part path that is set. The object owns all these instances until
 * Dispose, which the destructor also runs.
 */
#include "character/CharacterCombineSkinned.h"

#include <exception>

#include "base/ErrorLog.h"
#include "character/AssetInstances.h"
#include "core/UtilityLookup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace korvane {
namespace {

// Matches by object name and takes the first hit in list order, so with duplicate names the
// transform gathered earlier wins. Null when nothing matches.
Transform* FindBone(const std::vector<Transform*>& a_bones, const Transform* a_bone) {
    if (!a_bone)
        return nullptr;
    for (Transform* bone : a_bones)
        if (bone->GetGameObject()->GetName() == a_bone->GetGameObject()->GetName())
            return bone;
    return nullptr;
}

}  // namespace

CharacterCombineSkinned::CharacterCombineSkinned(const CombineSkin& a_skin, bool) {
    m_graphAsset = AssetInstances::Create(a_skin.skeleton, false);
    if (!m_graphAsset)
        return;
    graph = m_graphAsset->GetGameObject();
    Transform* root = graph->GetTransform();
    Transform* model = Utility::FindChild(root, "model");
    // Stays null when the skeleton has no "model" child; the parts then hang under the root
    // instead.
    m_model = model;
    // The skeleton's own transforms, gathered before any part is attached, so that a part's bones
    // are matched against the skeleton and never against the part itself.
    Transform* holder = model ? model : root;
    // The holder goes in first because AttachPart takes the front of this list as the parent for
    // its part.
    std::vector<Transform*> bones{holder};
    for (GameObject* below : holder->GetGameObject()->GetDescendants())
        bones.push_back(below->GetTransform());
    for (const std::string* path : {&a_skin.equipment_face, &a_skin.wing, &a_skin.wingAnimation})
        if (!path->empty())
            AttachPart(*path, bones);
}

CharacterCombineSkinned::~CharacterCombineSkinned() {
    // An exception leaving a destructor would end the program, so it is caught and logged here.
    try {
        Dispose();
    } catch (const std::exception& error) {
        ErrorLog::Error("a character model could not be given back: {0}", error.what());
    }
}

void CharacterCombineSkinned::AttachPart(const std::string& a_path, const std::vector<Transform*>& a_bones) {
    Transform* holder = a_bones.front();
    std::shared_ptr<AssetObj> part = AssetInstances::CreateUnder(a_path, false, holder);
    if (!part)
        return;
    for (SkinnedMeshRenderer* renderer : part->GetGameObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        std::vector<Handle<Transform>> bound = renderer->GetBones();
        // A bone without a namesake in the skeleton keeps the part's own transform. With part
        // bones Spine and Tip and a skeleton that has only Spine, the list becomes the skeleton's
        // Spine and the part's Tip.
        for (Handle<Transform>& bone : bound)
            if (Transform* match = FindBone(a_bones, bone.Get()))
                bone = match;
        renderer->SetBones(std::move(bound));
        if (Transform* root = FindBone(a_bones, renderer->GetRootBone().Get()))
            renderer->SetRootBone(root);
        m_listMesh.emplace_back(renderer);
    }
    m_parts.push_back(std::move(part));
}

void CharacterCombineSkinned::Dispose() {
    // Parts go first: they are children of the skeleton, so destroying the skeleton before them
    // would take their scene objects along.
    for (std::shared_ptr<AssetObj>& part : m_parts)
        AssetInstances::GiveBack(part);
    m_parts.clear();
    AssetInstances::GiveBack(m_graphAsset);
    graph = nullptr;
    m_model = nullptr;
    m_listMesh.clear();
}

}  // namespace korvane
