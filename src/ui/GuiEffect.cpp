/*
 * Fetches a timeline as soon as an effect's path property is set, so filling an effect from a
 * template also loads its asset.
 */
#include "ui/GuiEffect.h"

#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"

namespace korvane {

void GuiEffect::Describe(Type<GuiEffect>& a_type) {
    a_type.Field("strName", &GuiEffect::strName)
        .Property("timelineAsset", &GuiEffect::GetTimelineAssetPath, &GuiEffect::SetTimelineAssetPath);
}

void GuiEffect::SetTimelineAssetPath(std::string a_path) {
    m_strTimelinePath = std::move(a_path);
    // The old timeline goes first, so an empty path, a missing loader or a failed load leaves the
    // effect invalid.
    timelineAsset.reset();
    if (m_strTimelinePath.empty())
        return;
    AssetLoader* loader = AssetLoader::TryCurrent();
    if (!loader) {
        EngineLog::Error(m_strTimelinePath + ": no asset loader to load the effect's timeline with");
        return;
    }
    const std::shared_ptr<AssetRequest> request = loader->Load(m_strTimelinePath, TimelineAsset::kAssetKind);
    // The pointer aims at the asset but shares ownership of the request, so a held timeline keeps
    // its request alive.
    if (const TimelineAsset* loaded = request->GetAsset<TimelineAsset>())
        timelineAsset = std::shared_ptr<const TimelineAsset>(request, loaded);
    else
        EngineLog::Error("the effect \"" + strName + "\": timelineAsset: " +
                         (request->GetError().empty() ? m_strTimelinePath + ": not a timeline" : request->GetError()));
}

}  // namespace korvane
