#pragma once

#include <string>

#include "battle/BulletEnums.h"
#include "battle/skill/SkillEffectFrame.h"
#include "battle/skill/SkillEffectPar.h"

namespace korvane {

/// A bullet that a skill fires: its kind, flight, launch, what it shows on a hit and what it leaves.
struct SkillFireBullet {
    static constexpr const char* kTypeName = "SkillFireBullet";
    static void Describe(Type<SkillFireBullet>& a_type) {
        a_type.Field("bulletType", &SkillFireBullet::bulletType)
            .Field("bulletFlyType", &SkillFireBullet::bulletFlyType)
            .Field("bulletId", &SkillFireBullet::bulletId)
            .Field("parabolaHeight", &SkillFireBullet::parabolaHeight)
            .Field("bulletAction", &SkillFireBullet::bulletAction)
            .Field("actionRange", &SkillFireBullet::actionRange)
            .Field("bullet", &SkillFireBullet::bullet)
            .Field("path", &SkillFireBullet::path)
            .Field("width", &SkillFireBullet::width)
            .Field("startPos", &SkillFireBullet::startPos)
            .Field("scale", &SkillFireBullet::scale)
            .Field("rotation", &SkillFireBullet::rotation)
            .Field("speed", &SkillFireBullet::speed)
            .Field("gravity", &SkillFireBullet::gravity)
            .Field("hitEffect", &SkillFireBullet::hitEffect)
            .Field("parHit", &SkillFireBullet::parHit)
            .Field("frameHit", &SkillFireBullet::frameHit)
            .Field("product", &SkillFireBullet::product)
            .Field("item", &SkillFireBullet::item)
            .Field("productCount", &SkillFireBullet::productCount)
            .Field("itemPath", &SkillFireBullet::itemPath);
    }

    EBulletType bulletType = EBulletType::Place;
    EBulletFlyType bulletFlyType = EBulletFlyType::None;
    /// The weapon id.
    int bulletId = 0;
    int parabolaHeight = 3000;
    EBulletAction bulletAction = EBulletAction::Bomb;
    int actionRange = 1000;
    /// The bullet's object template.
    std::string bullet;
    std::string path;
    /// The length of the bullet's bounding box.
    int width = 0;
    Vector3 startPos;
    Vector3 scale = Vector3::One();
    /// Launch angles in degrees.
    Vector3 rotation;
    int speed = 0;
    int gravity = 0;
    EHitEffect hitEffect = EHitEffect::None;
    SkillEffectPar parHit;
    SkillEffectFrame frameHit;
    /// The type of item the bullet creates.
    int product = 0;
    /// The item's object template.
    std::string item;
    int productCount = 1;
    std::string itemPath;
};

}  // namespace korvane
