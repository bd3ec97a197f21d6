/*
 * Holds the targeting part of a skill's hit as plain data, with a description that names its
 * members for the type system. `SkillHit` embeds one by value, so each hit carries its own rules.
 */
#pragma once

#include <vector>

#include "battle/skill/SkillEnums.h"
#include "engine/scene/Type.h"

namespace korvane {

/// How a hit picks its targets: around which point, in which area, of which camps and conditions.
struct TargetLogic {
    static constexpr const char* kTypeName = "TargetLogic";
    // A member takes part in the description only through its line here, so a new one needs both.
    static void Describe(Type<TargetLogic>& a_type) {
        a_type.Field("skillTargetType", &TargetLogic::skillTargetType)
            .Field("cpType", &TargetLogic::cpType)
            .Field("skillAreaType", &TargetLogic::skillAreaType)
            .Field("actionRange", &TargetLogic::actionRange)
            .Field("rectWidth", &TargetLogic::rectWidth)
            .Field("rectHeight", &TargetLogic::rectHeight)
            .Field("circleR", &TargetLogic::circleR)
            .Field("sectorR", &TargetLogic::sectorR)
            .Field("sectorRot", &TargetLogic::sectorRot)
            .Field("campRelations", &TargetLogic::campRelations)
            .Field("targetSpecialTypes", &TargetLogic::targetSpecialTypes);
    }

    ESkillTargetType skillTargetType = ESkillTargetType::None;
    ETargetCentralPointType cpType = ETargetCentralPointType::Self;
    // The shape decides which of the sizes below matter. With the defaults it is a rectangle of
    // zero width and height.
    SkillAreaType skillAreaType = SkillAreaType::Rect;
    int actionRange = 0;
    int rectWidth = 0;
    int rectHeight = 0;
    int circleR = 0;
    int sectorR = 0;
    int sectorRot = 0;
    // Lists rather than single values, so a hit can name several camps or conditions; both start
    // empty.
    std::vector<ECampRelationShip> campRelations;
    std::vector<ETargetSpecialType> targetSpecialTypes;
};

}  // namespace korvane
