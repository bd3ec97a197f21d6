/*
 * Plays particle, animator, image and spine effects on an owner and ends them by time, by id or
 * all at once. Each effect is a pooled record holding its spawned object, kept under a generated
 * id in the table of its kind; the play calls return that id, or 0 when nothing could be started.
 * `Initialize` must supply the owner first, and `UpdateEffects` must be called regularly for timed
 * effects to end. Endings can call back into the holder, so a record leaves its table before it is
 * recycled.
 */
#include "battle/EffectHolderCommon.h"

#include <exception>

#include "battle/ParticleSystemController.h"
#include "core/AssetManager.h"
#include "core/ListPool.h"
#include "core/Logger.h"
#include "core/StaticObjPool.h"
#include "core/Utility.h"
#include "core/UtilityLookup.h"
#include "engine/scene/GameObject.h"

namespace korvane {
namespace {

// Records are reused between effects, so `Reset` is hooked into each pool to keep one effect's
// fields from showing up in the next.
template <class T>
void InitPool() {
    StaticObjPool<T>::Init(
        nullptr, [](T& a_record) { a_record.Reset(); }, nullptr);
}

// Every record ends alike: its object back to the asset manager, the record back to its pool.
template <class T>
void Recycle(std::shared_ptr<T> a_record) {
    // The object has to go first: `Release` takes the record over, and `a_record` is empty after
    // the move.
    AssetManager::Get()->DestroyObject(a_record->assetObj);
    StaticObjPool<T>::Release(std::move(a_record));
}

// Appends without clearing, so a caller that reuses its list has to empty it first.
template <class T>
void IdsOf(const std::map<int, std::shared_ptr<T>>& a_table, std::vector<int>& a_ids) {
    for (const auto& entry : a_table)
        a_ids.push_back(entry.first);
}

}  // namespace

EffectHolderCommon::EffectHolderCommon() {
    // A local static is initialised once, so the first holder sets the pools up and later holders
    // do not set them up again while records are in use.
    static const bool pools = [] {
        InitPool<EffectPar>();
        InitPool<EffectAnimator>();
        InitPool<EffectImage>();
        InitPool<EffectSpine>();
        return true;
    }();
    (void)pools;
}

EffectHolderCommon::~EffectHolderCommon() {
    // Gives back the objects and records of effects still running when the holder goes.
    ClearEffects();
}

// Looks the attach points up once and keeps them as handles. A point that is not found stays
// empty, and `UpdateEffectPart` then uses the owner.
void EffectHolderCommon::Initialize(Transform* a_owner) {
    m_ownerTrans = a_owner;
    m_head = a_owner ? Utility::FindChild(a_owner, "Top") : nullptr;
    m_center = a_owner ? Utility::FindChild(a_owner, "Center") : nullptr;
    m_foot = a_owner ? Utility::FindChild(a_owner, "Bottom") : nullptr;
    m_dictEffectPars.clear();
    m_dictEffectAnimator.clear();
    m_dictEffectImage.clear();
    m_dictEffectSpine.clear();
}

void EffectHolderCommon::UpdateEffectPart(Transform& a_trans, EEffectPoint a_effectPart) {
    Transform* point = nullptr;
    switch (a_effectPart) {
        case EEffectPoint::ActorHead:
            point = m_head.Get();
            break;
        case EEffectPoint::ActorCenter:
            point = m_center.Get();
            break;
        case EEffectPoint::ActorFeed:
            point = m_foot.Get();
            break;
        case EEffectPoint::Scene:
            point = m_ownerTrans.Get();
            break;
        default:
            // A number outside the enum leaves the object where `Spawn` put it, directly under the
            // owner.
            return;
    }
    // A model without that attach point still shows the effect, on the owner.
    if (!point)
        point = m_ownerTrans.Get();
    // With `false` the local position and scale are kept, so the values set in `Spawn` now count
    // from the attach point.
    a_trans.SetParent(point, false);
}

std::shared_ptr<AssetObj> EffectHolderCommon::Spawn(const std::string& a_strPath, bool a_bPooled,
                                                    const Vector3Int& a_pos, const Vector3Int& a_scale) {
    std::shared_ptr<AssetObj> asset;
    try {
        // A failed load must not break the battle, so the exception ends here as a log line and a
        // null result, which the play calls turn into 0.
        asset = AssetManager::Get()->CreateObject(a_strPath, AssetLoader::kTemplateKind, a_bPooled);
    } catch (const std::exception& error) {
        Logger::Log("{0}", error.what());
        return nullptr;
    }
    GameObject* object = asset ? asset->GetGameObject() : nullptr;
    if (!object) {
        // An asset without a game object is of no use as an effect, so it goes back instead of
        // being held.
        AssetManager::Get()->DestroyObject(asset);
        return nullptr;
    }
    object->SetActive(true);
    // The owner first: the object leaves the pool's inactive holder before anything else sees it.
    object->GetTransform()->SetParent(m_ownerTrans.Get(), false);
    object->GetTransform()->SetLocalPosition(a_pos.ToVector3());
    object->GetTransform()->SetLocalScale(a_scale.ToVector3());
    return asset;
}

int EffectHolderCommon::PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                                  int) {
    if (!m_ownerTrans)
        return 0;
    std::shared_ptr<AssetObj> asset = Spawn(a_strPath, true, a_pos, a_scale);
    if (!asset)
        return 0;
    // Taken only once the object exists, so a failed spawn leaves no record to give back.
    std::shared_ptr<EffectImage> record = StaticObjPool<EffectImage>::Get();
    record->guid = AssetManager::Get()->GenGUID();
    record->assetObj = std::move(asset);
    m_dictEffectImage[record->guid] = record;
    return record->guid;
}

int EffectHolderCommon::PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                                  const std::string& a_animate, bool a_loop, int a_nLoopDuration) {
    if (!m_ownerTrans)
        return 0;
    // Unlike the other kinds, a spine object is requested without pooling.
    std::shared_ptr<AssetObj> asset = Spawn(a_strPath, false, a_pos, a_scale);
    if (!asset)
        return 0;
    std::shared_ptr<EffectSpine> record = StaticObjPool<EffectSpine>::Get();
    record->guid = AssetManager::Get()->GenGUID();
    record->assetObj = std::move(asset);
    // Entered before the animation starts, so the callback below finds the record even if it comes
    // at once.
    m_dictEffectSpine[record->guid] = record;
    record->Init(a_nLoopDuration);
    // The callback may outlive the holder. It keeps only a weak pointer, and once that no longer
    // locks, the call does nothing.
    record->PlayAnim(a_animate, a_loop, [self = std::weak_ptr<EffectHolderCommon*>(m_self)](int a_nGUID) {
        if (const std::shared_ptr<EffectHolderCommon*> holder = self.lock())
            (*holder)->StopEffect(a_nGUID);
    });
    return record->guid;
}

int EffectHolderCommon::PlayAnimator(const std::string& a_strPath, const std::string& a_animation,
                                     const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop, int a_part) {
    if (!m_ownerTrans)
        return 0;
    std::shared_ptr<AssetObj> asset = Spawn(a_strPath, true, a_pos, a_scale);
    if (!asset)
        return 0;
    GameObject* object = asset->GetGameObject();
    // Searches the children as well, inactive ones included, as the animator need not sit on the
    // template's root.
    Animator* animator = object->GetComponentInChildren<Animator>(true);
    if (!animator) {
        // The object is already spawned at this point, so this exit has to hand it back itself.
        AssetManager::Get()->DestroyObject(asset);
        return 0;
    }
    UpdateEffectPart(*object->GetTransform(), static_cast<EEffectPoint>(a_part));
    std::shared_ptr<EffectAnimator> record = StaticObjPool<EffectAnimator>::Get();
    record->guid = AssetManager::Get()->GenGUID();
    record->assetObj = std::move(asset);
    record->animator = animator;
    record->animation = a_animation;
    record->loop = a_bLoop;
    // The record is complete and in the table before `Play`, so anything that sets off can already
    // stop it by id.
    m_dictEffectAnimator[record->guid] = record;
    record->Play();
    return record->guid;
}

int EffectHolderCommon::PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                                bool a_bLoop, int a_nLoopDuration, int a_part) {
    return StartPar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration, static_cast<EEffectPoint>(a_part));
}

int EffectHolderCommon::PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                                     bool a_bLoop, int a_nLoopDuration) {
    // Without a part, `StartPar` leaves the object directly under the owner and does not look for
    // an attach point.
    return StartPar(a_strPath, a_pos, a_scale, a_bLoop, a_nLoopDuration, std::nullopt);
}

int EffectHolderCommon::StartPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                                 bool a_bLoop, int a_nLoopDuration, std::optional<EEffectPoint> a_part) {
    // No owner is required here, unlike in `PlayImage`, `PlaySpine` and `PlayAnimator`.
    std::shared_ptr<AssetObj> asset = Spawn(a_strPath, true, a_pos, a_scale);
    if (!asset) {
        Logger::Log("particleSystem加载失败 {0}", a_strPath);
        return 0;
    }
    GameObject* object = asset->GetGameObject();
    // Looked for on the template's root only; a controller on a child does not count.
    auto* controller = object->GetComponent<ParticleSystemController>();
    if (!controller) {
        Logger::Log("particleSystem加载失败, par为空 或者 parCtrl为空 {0}", a_strPath);
        AssetManager::Get()->DestroyObject(asset);
        return 0;
    }
    if (a_part)
        UpdateEffectPart(*object->GetTransform(), *a_part);
    std::shared_ptr<EffectPar> record = StaticObjPool<EffectPar>::Get();
    record->guid = AssetManager::Get()->GenGUID();
    record->assetObj = std::move(asset);
    record->parCtrl = controller;
    record->isLoop = a_bLoop;
    // Counted in the same unit as the step passed to `UpdateEffects`.
    record->life = a_nLoopDuration;
    record->currentLife = 0;
    m_dictEffectPars[record->guid] = record;
    controller->Initialize();
    controller->Play();
    return record->guid;
}

template <class T>
void EffectHolderCommon::End(std::map<int, std::shared_ptr<T>>& a_table, int a_nGUID) {
    // An id that has already ended, or belongs to another table, is ignored, so the lists of ended
    // ids may hold stale entries.
    const auto found = a_table.find(a_nGUID);
    if (found == a_table.end())
        return;
    // Out of the table before anything else: whatever the ending sets off finds it gone, so it is
    // never ended, nor recycled, twice.
    std::shared_ptr<T> record = std::move(found->second);
    a_table.erase(found);
    Recycle(std::move(record));
}

void EffectHolderCommon::UpdateEffects(int a_timeElapsed) {
    // By a snapshot of ids: stepping an animator may run a script that stops or starts effects.
    std::shared_ptr<std::vector<int>> ids = ListPool<int>::Get();
    // Ended ids are gathered and handled after each loop, because erasing an entry inside the loop
    // would pull it from under the code still using it.
    std::shared_ptr<std::vector<int>> ended = ListPool<int>::Get();

    IdsOf(m_dictEffectPars, *ids);
    for (int id : *ids) {
        const auto found = m_dictEffectPars.find(id);
        if (found == m_dictEffectPars.end())
            continue;
        EffectPar& record = *found->second;
        if (record.isLoop) {
            // A looping effect with a life below 1 runs until it is stopped. With life 1000 and
            // steps of 400 it reaches 400, 800, then 1200, and ends on the third step.
            if (record.life >= 1 && record.currentLife < record.life) {
                record.currentLife += a_timeElapsed;
                if (record.currentLife >= record.life) {
                    if (ParticleSystemController* controller = record.parCtrl.Get())
                        controller->Stop();
                    ended->push_back(id);
                }
            }
        } else {
            // A one-shot effect is timed even when its life is 0, in which case the first update
            // ends it.
            record.currentLife += a_timeElapsed;
            if (record.currentLife >= record.life)
                ended->push_back(id);
        }
    }
    for (int id : *ended)
        End(m_dictEffectPars, id);

    // Both lists are reused for the next kind; ids left over from the particles would otherwise be
    // carried along.
    ids->clear();
    ended->clear();
    IdsOf(m_dictEffectAnimator, *ids);
    for (int id : *ids) {
        const auto found = m_dictEffectAnimator.find(id);
        // An earlier step in this same loop may have stopped the effect, so each id is looked up
        // afresh.
        if (found == m_dictEffectAnimator.end())
            continue;
        // A shared copy, not a reference: if the update stops this very effect, its table entry
        // goes, and the copy keeps the record alive for the checks below.
        std::shared_ptr<EffectAnimator> record = found->second;
        record->Update(static_cast<float>(a_timeElapsed) / Utility::floatRate);
        Animator* animator = record->animator.Get();
        // A normalized time of 1 is one full pass of the state on layer 0. Looping effects are
        // left out and run until stopped.
        if (!record->loop && animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
            animator->SetEnabled(false);
            ended->push_back(id);
        }
    }
    for (int id : *ended)
        End(m_dictEffectAnimator, id);

    ids->clear();
    ended->clear();
    // Nothing in this loop calls out, so the table can be walked directly without a snapshot. Only
    // looping spines with a life of at least 1 are timed here; the others end through their
    // callback or an explicit stop.
    for (auto& [id, record] : m_dictEffectSpine) {
        if (record->bLoop && record->life >= 1 && record->currentTime < record->life) {
            record->currentTime += a_timeElapsed;
            if (record->currentTime >= record->life)
                ended->push_back(id);
        }
    }
    for (int id : *ended)
        End(m_dictEffectSpine, id);

    ListPool<int>::Release(std::move(ids));
    ListPool<int>::Release(std::move(ended));
}

void EffectHolderCommon::StopEffect(int a_nGUID) {
    // Ids come from one generator for all kinds, so the first table that holds the id settles
    // which kind it is. An id found in no table does nothing.
    if (const auto found = m_dictEffectPars.find(a_nGUID); found != m_dictEffectPars.end()) {
        found->second->currentLife = found->second->life;
        if (ParticleSystemController* controller = found->second->parCtrl.Get())
            controller->Stop();
        End(m_dictEffectPars, a_nGUID);
    } else if (m_dictEffectAnimator.contains(a_nGUID)) {
        End(m_dictEffectAnimator, a_nGUID);
    } else if (m_dictEffectImage.contains(a_nGUID)) {
        End(m_dictEffectImage, a_nGUID);
    } else if (const auto spine = m_dictEffectSpine.find(a_nGUID); spine != m_dictEffectSpine.end()) {
        // Disposed while the table still holds it; after `End` the record belongs to its pool
        // again.
        spine->second->Dispose();
        End(m_dictEffectSpine, a_nGUID);
    }
}

void EffectHolderCommon::ClearEffects() {
    // Emptied first, ended after: an ending that reaches back into this holder finds nothing left.
    auto pars = std::move(m_dictEffectPars);
    auto animators = std::move(m_dictEffectAnimator);
    auto images = std::move(m_dictEffectImage);
    auto spines = std::move(m_dictEffectSpine);
    // A moved-from map is valid, but its contents are not specified, so clearing is what makes the
    // tables surely empty.
    m_dictEffectPars.clear();
    m_dictEffectAnimator.clear();
    m_dictEffectImage.clear();
    m_dictEffectSpine.clear();
    for (auto& [id, record] : pars) {
        // The particles are cleared here, where `StopEffect` stops them.
        if (ParticleSystemController* controller = record->parCtrl.Get())
            controller->Clear();
        // Moving out leaves an empty pointer in the local map, which is not read again before it
        // goes out of scope.
        Recycle(std::move(record));
    }
    for (auto& [id, record] : animators)
        Recycle(std::move(record));
    for (auto& [id, record] : images)
        Recycle(std::move(record));
    for (auto& [id, record] : spines) {
        record->Dispose();
        Recycle(std::move(record));
    }
}

// The pointer is borrowed: once the effect ends, its record goes back to the pool and may serve
// another effect, so callers should not keep it.
EffectBase* EffectHolderCommon::GetEffectByGUID(int a_nGUID) {
    if (const auto found = m_dictEffectImage.find(a_nGUID); found != m_dictEffectImage.end())
        return found->second.get();
    if (const auto found = m_dictEffectPars.find(a_nGUID); found != m_dictEffectPars.end())
        return found->second.get();
    if (const auto found = m_dictEffectAnimator.find(a_nGUID); found != m_dictEffectAnimator.end())
        return found->second.get();
    return nullptr;
}

bool EffectHolderCommon::IsEffectFinished(int a_nGUID) {
    // Answers true as soon as the particle record has left its table, whether it ran out or was
    // stopped, and also for an id that was never given out.
    return !m_dictEffectPars.contains(a_nGUID);
}

void EffectHolderCommon::SetAnimatorSpeed(float a_speed) {
    // Reaches only the animator effects running now; one started later is not given this speed.
    for (const auto& [id, record] : m_dictEffectAnimator)
        if (Animator* animator = record->animator.Get())
            animator->SetSpeed(a_speed);
}

size_t EffectHolderCommon::GetEffectCount() const {
    return m_dictEffectPars.size() + m_dictEffectAnimator.size() + m_dictEffectImage.size() + m_dictEffectSpine.size();
}

std::unique_ptr<IEffectHolder> EffectHolders::Make(Transform& a_owner) {
    // A factory set in the slot replaces the default holder entirely, and setting its holder up is
    // then left to that factory.
    if (Slot())
        return Slot()(a_owner);
    auto holder = std::make_unique<EffectHolderCommon>();
    // Done before the holder is handed out, as most play calls return 0 while there is no owner.
    holder->Initialize(&a_owner);
    return holder;
}

}  // namespace korvane
