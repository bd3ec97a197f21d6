/*
 * Walks one skill and reports its members to a SkillRecordWriter, which turns them into text.
 * WriteSkillRecord writes the skill's own members, then passes each phrase that IsExportedPhrase
 * accepts to WritePhrase, which picks the parts that belong to its type. The order of the calls is
 * the order of the members in the file. Each Begin call is closed in the function that made it,
 * which keeps the writer's nesting balanced.
 */
#include "battle/tools/SkillRecordWalk.h"

namespace korvane {
namespace {

void WriteFrameEffect(SkillRecordWriter& a_writer, const SkillEffectFrame& a_effect) {
    a_writer.BeginObject("effect");
    a_writer.Text("path", a_effect.path);
    a_writer.Bool("loop", a_effect.loop);
    a_writer.Int("lifeTime", a_effect.lifeTime);
    a_writer.EndObject();
}

// The template's path is not written: the battle logic finds a particle effect by its phrase.
void WriteParticleEffect(SkillRecordWriter& a_writer, const SkillEffectPar& a_effect) {
    a_writer.BeginObject("effect");
    a_writer.Bool("loop", a_effect.loop);
    a_writer.Int("lifeTime", a_effect.lifeTime);
    a_writer.EndObject();
}

// Any other kind writes no "effect" member at all. The callers write "hitEffectType" just before
// this, so a reader can tell which shape of effect follows, if one does.
void WriteHitEffect(SkillRecordWriter& a_writer, EHitEffect a_kind, const SkillEffectPar& a_particles,
                    const SkillEffectFrame& a_frames) {
    if (a_kind == EHitEffect::Par)
        WriteParticleEffect(a_writer, a_particles);
    else if (a_kind == EHitEffect::Frame)
        WriteFrameEffect(a_writer, a_frames);
}

// Only `Common` carries the camp, area and range members. For `None` the object holds just its
// type. For any other type the object holds the type alone or, when the writer declines unknown
// types, nothing: the JSON file then has an empty "targetLogic".
void WriteTargetLogic(SkillRecordWriter& a_writer, const TargetLogic& a_logic) {
    a_writer.BeginObject("targetLogic");
    const bool known =
        a_logic.skillTargetType == ESkillTargetType::None || a_logic.skillTargetType == ESkillTargetType::Common;
    if (known || a_writer.WritesUnknownTargetType())
        a_writer.EnumOf("type", a_logic.skillTargetType);
    if (a_logic.skillTargetType == ESkillTargetType::Common) {
        a_writer.EnumOf("cpType", a_logic.cpType);
        a_writer.EnumOf("skillAreaType", a_logic.skillAreaType);
        a_writer.Int("actionRange", a_logic.actionRange);
        // Only the sizes that the area type uses are written. A value outside these three still
        // has its "skillAreaType" and "actionRange", but no size.
        switch (a_logic.skillAreaType) {
            case SkillAreaType::Rect:
                a_writer.Int("rectWidth", a_logic.rectWidth);
                a_writer.Int("rectHeight", a_logic.rectHeight);
                break;
            case SkillAreaType::Circle:
                a_writer.Int("circleR", a_logic.circleR);
                break;
            case SkillAreaType::Sector:
                a_writer.Int("sectorR", a_logic.sectorR);
                a_writer.Int("sectorRot", a_logic.sectorRot);
                break;
        }
        a_writer.EnumListOf("campRelations", a_logic.campRelations);
        a_writer.EnumListOf("targetSpecialTypes", a_logic.targetSpecialTypes);
    }
    a_writer.EndObject();
}

// Two members depend on more than the bullet being there: "place" is asked of the writer and
// appears in the JSON file only, and "gravity" is written for a parabola only, while
// "parabolaHeight" is written for every fly type.
void WriteBullet(SkillRecordWriter& a_writer, const SkillFireBullet& a_bullet) {
    a_writer.BeginObject("bullet");
    a_writer.EnumOf("bulletType", a_bullet.bulletType);
    a_writer.EnumOf("bulletFlyType", a_bullet.bulletFlyType);
    a_writer.EnumOf("bulletAction", a_bullet.bulletAction);
    a_writer.Int("width", a_bullet.width);
    if (a_writer.WritesBulletPlace())
        a_writer.Int("place", a_bullet.bulletId);
    a_writer.Int("actionRange", a_bullet.actionRange);
    a_writer.Int("parabolaHeight", a_bullet.parabolaHeight);
    a_writer.Vector("startPos", a_bullet.startPos);
    a_writer.Vector("scale", a_bullet.scale);
    a_writer.Vector("rotation", a_bullet.rotation);
    a_writer.Int("speed", a_bullet.speed);
    if (a_bullet.bulletFlyType == EBulletFlyType::Parabola)
        a_writer.Int("gravity", a_bullet.gravity);
    a_writer.EnumOf("hitEffectType", a_bullet.hitEffect);
    WriteHitEffect(a_writer, a_bullet.hitEffect, a_bullet.parHit, a_bullet.frameHit);
    a_writer.Int("product", a_bullet.product);
    a_writer.Int("productCount", a_bullet.productCount);
    a_writer.EndObject();
}

// The empty name makes the phrase an item of the "phrases" array. Outside a change of state, every
// phrase begins with its id, start time and type, and the switch adds what its type needs.
void WritePhrase(SkillRecordWriter& a_writer, const Phrase& a_phrase) {
    a_writer.BeginObject("");
    // A change of state is known by its type alone and carries no id.
    if (a_phrase.phraseType == EPhraseType::ChangeState) {
        a_writer.EnumOf("state", a_phrase.eActorState);
        a_writer.EnumOf("type", a_phrase.phraseType);
        a_writer.Int("startTime", a_phrase.startTime);
        // This return skips the EndObject at the bottom, so the object has to be closed here.
        a_writer.EndObject();
        return;
    }
    a_writer.Int("id", a_phrase.id);
    a_writer.Int("startTime", a_phrase.startTime);
    a_writer.EnumOf("type", a_phrase.phraseType);
    switch (a_phrase.phraseType) {
        case EPhraseType::DoHit:
            a_writer.EnumOf("hitEffectType", a_phrase.hit.hitEffect);
            WriteHitEffect(a_writer, a_phrase.hit.hitEffect, a_phrase.hit.parHit, a_phrase.hit.frameHit);
            WriteTargetLogic(a_writer, a_phrase.hit.targetLogic);
            break;
        case EPhraseType::PlayEffectFrames:
            WriteFrameEffect(a_writer, a_phrase.skillEffectFrame);
            break;
        case EPhraseType::PlayEffectPar:
            WriteParticleEffect(a_writer, a_phrase.skillEffectPar);
            break;
        case EPhraseType::PlaySound:
            a_writer.BeginObject("sound");
            a_writer.Int("id", a_phrase.skillSound.id);
            a_writer.Int("volume", a_phrase.skillSound.volume);
            a_writer.EndObject();
            break;
        case EPhraseType::FireBullet:
            WriteBullet(a_writer, a_phrase.skillFireBullet);
            break;
        // PlayAct ends up here and consists of the three common members alone.
        default:
            break;
    }
    a_writer.EndObject();
}

}  // namespace

// This list and the switch in WritePhrase go together: a type accepted here without a case there
// is written with its common members only, and a type with a case there but not accepted here is
// never written.
bool IsExportedPhrase(EPhraseType a_type) {
    switch (a_type) {
        case EPhraseType::PlayAct:
        case EPhraseType::DoHit:
        case EPhraseType::PlayEffectFrames:
        case EPhraseType::PlayEffectPar:
        case EPhraseType::PlaySound:
        case EPhraseType::FireBullet:
        case EPhraseType::ChangeState:
            return true;
        default:
            return false;
    }
}

void WriteSkillRecord(SkillRecordWriter& a_writer, const SkillPhrase& a_skill) {
    a_writer.BeginObject("");
    a_writer.Int("id", a_skill.id);
    a_writer.Int("limitTime", a_skill.limitTime);
    a_writer.Int("cd", a_skill.cd);
    a_writer.Int("range", a_skill.range);
    a_writer.EnumOf("areaType", a_skill.areaType);
    // One size member follows the area type: a circle of radius 300 gives "radius" 300 and neither
    // "rectWidth" nor "rot".
    switch (a_skill.areaType) {
        case SkillAreaType::Rect:
            a_writer.Int("rectWidth", a_skill.rectWidth);
            break;
        case SkillAreaType::Circle:
            a_writer.Int("radius", a_skill.radius);
            break;
        case SkillAreaType::Sector:
            a_writer.Int("rot", a_skill.rot);
            break;
    }
    a_writer.Int("vSpeed", a_skill.vSpeed);
    a_writer.BeginArray("phrases");
    // Phrases are filtered before WritePhrase opens an object, so a skipped one leaves no empty
    // item behind. A skill with no exported phrase still gets its "phrases" array, with nothing in
    // it.
    for (const Phrase& phrase : a_skill.phrases)
        if (IsExportedPhrase(phrase.phraseType))
            WritePhrase(a_writer, phrase);
    a_writer.EndArray();
    a_writer.EndObject();
}

}  // namespace korvane
