/*
 * Keeps shared tables of plots by cell key and of units and bullets by weak reference, and answers
 * grass and block queries from them. Plots enter through `Hold` and are looked up through
 * `Holder`, which treats a destroyed plot as an empty cell. Keys are compared as exact text, so a
 * computed position must land on the very numbers a plot was registered under. `BindNodeToBlock`
 * stores an obstacle's type on its blocks, and `DestroyBlock` later reads it to decide whether a
 * block may go.
 */
#include "battle/GrassManager.h"

#include <exception>

#include "base/Format.h"
#include "battle/ActorEntity.h"
#include "battle/BlockPlot.h"
#include "battle/BulletEntity.h"
#include "battle/PlotGrass.h"
#include "core/AssetManager.h"
#include "core/Utility.h"

namespace korvane {

// Nothing here keeps a unit or bullet alive, and plots can be destroyed elsewhere, so every entry
// has to be checked before use.
struct GrassManager::State {
    std::vector<std::weak_ptr<ActorEntity>> m_listActor;
    std::vector<std::weak_ptr<BulletEntity>> m_listBullet;
    std::map<std::string, Handle<PlotGrass>> m_dicGrass;
    std::map<std::string, Handle<BlockPlot>> m_dicBlock;
    std::string stringBuilder;
    MaterialPropertyBlock block;
};

GrassManager::State& GrassManager::Registry() {
    static State state;
    return state;
}

MaterialPropertyBlock& GrassManager::block() {
    return Registry().block;
}

// Forgets the plots without disposing them; the text builder and property block are kept.
void GrassManager::Init() {
    State& state = Registry();
    state.m_listActor.clear();
    state.m_listBullet.clear();
    state.m_dicGrass.clear();
    state.m_dicBlock.clear();
}

void GrassManager::Preload(const std::string& a_path, int a_count) {
    // The instances are held together until the loop ends. Returned one by one, the next request
    // could get the same instance back, and a count of 5 might leave a single one in the pool.
    std::vector<std::shared_ptr<AssetObj>> taken;
    try {
        for (int i = 0; i < a_count; ++i)
            taken.push_back(AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, true));
    } catch (const std::exception&) {
        // A template that does not load preloads nothing more; what was taken still goes back.
    }
    for (const auto& asset : taken)
        AssetManager::Get()->DestroyObject(asset);
}

void GrassManager::AddActor(const std::shared_ptr<ActorEntity>& a_actor) {
    if (a_actor)
        Registry().m_listActor.push_back(a_actor);
}

void GrassManager::RemoveActor(const ActorEntity* a_actor) {
    std::erase_if(Registry().m_listActor, [a_actor](const std::weak_ptr<ActorEntity>& a_entry) {
        // An expired entry goes too, so each removal also sweeps the list.
        const auto actor = a_entry.lock();
        return !actor || actor.get() == a_actor;
    });
}

void GrassManager::AddBlister(const std::shared_ptr<BulletEntity>& a_bullet) {
    if (a_bullet)
        Registry().m_listBullet.push_back(a_bullet);
}

void GrassManager::RemoveBlister(const BulletEntity* a_bullet) {
    std::erase_if(Registry().m_listBullet, [a_bullet](const std::weak_ptr<BulletEntity>& a_entry) {
        const auto bullet = a_entry.lock();
        return !bullet || bullet.get() == a_bullet;
    });
}

namespace {

// A plot that is destroyed, or being destroyed (as an arena's are while the next one loads), no
// longer holds its cell.
template <class T>
T* Holder(const std::map<std::string, Handle<T>>& a_table, const std::string& a_key) {
    const auto found = a_table.find(a_key);
    T* plot = found == a_table.end() ? nullptr : found->second.Get();
    return plot && !plot->IsDestroying() ? plot : nullptr;
}

template <class T>
void Hold(std::map<std::string, Handle<T>>& a_table, const std::string& a_key, T* a_plot) {
    // A stale entry is overwritten, so a new arena's plot can take a key that a destroyed one
    // still occupies.
    if (!Holder(a_table, a_key))
        a_table[a_key] = a_plot;
}

}  // namespace

void GrassManager::AddGrass(const std::string& a_key, PlotGrass* a_grass) {
    Hold(Registry().m_dicGrass, a_key, a_grass);
}

void GrassManager::AddBlockPlot(const std::string& a_key, BlockPlot* a_block) {
    Hold(Registry().m_dicBlock, a_key, a_block);
}

PlotGrass* GrassManager::GetGrass(const std::string& a_key) {
    return Holder(Registry().m_dicGrass, a_key);
}

BlockPlot* GrassManager::GetBlock(const std::string& a_key) {
    return Holder(Registry().m_dicBlock, a_key);
}

void GrassManager::DestroyGrass(const std::string& a_key) {
    auto& table = Registry().m_dicGrass;
    const auto found = table.find(a_key);
    if (found == table.end())
        return;
    // The handle is copied first because erasing invalidates `found`; the key is already free when
    // `Dispose` runs.
    Handle<PlotGrass> grass = found->second;
    table.erase(found);
    if (grass)
        grass->Dispose();
}

void GrassManager::DestroyBlock(const std::string& a_key) {
    auto& table = Registry().m_dicBlock;
    const auto found = table.find(a_key);
    if (found == table.end())
        return;
    BlockPlot* block = found->second.Get();
    // Leaving before the erase keeps both the block and its key, so it can still be found.
    if (block && block->bindType == 2)
        return;
    table.erase(found);
    if (block)
        block->Dispose();
}

int GrassManager::IsActorInGrass(int a_x, int a_z) {
    // Integer division drops the fraction, so half a cell is added away from zero first: 1499
    // becomes 1999 / 1000 = 1, 1500 becomes 2, and -1500 becomes -2. Zero gives -500 / 1000 = 0.
    const auto round = [](int a_value) { return (a_value > 0 ? a_value + 500 : a_value - 500) / 1000; };
    PlotGrass* grass = GetGrass(PositionFormat(round(a_x) * 1000, round(a_z) * 1000));
    return grass ? grass->bind : 0;
}

bool GrassManager::HasActorInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax) {
    for (const std::weak_ptr<ActorEntity>& entry : Registry().m_listActor) {
        const std::shared_ptr<ActorEntity> actor = entry.lock();
        if (actor && actor->IsInitialized() && actor->IsInGrass(a_xMin, a_xMax, a_yMin, a_yMax))
            return true;
    }
    return false;
}

bool GrassManager::HasBlisterInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax) {
    for (const std::weak_ptr<BulletEntity>& entry : Registry().m_listBullet) {
        const std::shared_ptr<BulletEntity> bullet = entry.lock();
        if (bullet && bullet->IsInitialized() && bullet->IsInGrass(a_xMin, a_xMax, a_yMin, a_yMax))
            return true;
    }
    return false;
}

void GrassManager::SetBlockTwinkle(int a_columMin, int a_columMax, int a_rowMin, int a_rowMax) {
    const auto light = [](int a_c, int a_r) {
        if (BlockPlot* block = GetBlock(PositionFormat(a_c * 1000, a_r * 1000)))
            block->SetTwinkle(true);
    };
    for (int c = a_columMin; c <= a_columMax; ++c) {
        light(c, a_rowMin);
        light(c, a_rowMax);
    }
    // The column loop has already lit the corners, so this one starts one row in and stops one
    // short: rows 1 to 4 leave 2 and 3.
    for (int r = a_rowMin + 1; r < a_rowMax; ++r) {
        light(a_columMin, r);
        light(a_columMax, r);
    }
}

void GrassManager::SetBlockTwinkle(const std::string& a_key, bool a_status) {
    if (BlockPlot* block = GetBlock(a_key))
        block->SetTwinkle(a_status);
}

void GrassManager::BindNodeToBlock(const QuadTree::QTreeElement& a_element) {
    const int posX = a_element.x._val;
    const int posY = a_element.y._val;
    const auto bind = [&a_element](const std::string& a_key) {
        if (BlockPlot* block = GetBlock(a_key)) {
            block->bindPlot = a_element.guid;
            block->bindType = a_element.entityType;
        }
    };
    // Type 1 binds the one block at its own position, whatever its size.
    if (a_element.entityType == 1) {
        bind(PositionFormat(posX, posY));
        return;
    }
    // Whole cells, rounded down; a side below `intRate` gives 0 and binds nothing.
    const int w = a_element.width._val / Utility::intRate;
    const int h = a_element.height._val / Utility::intRate;
    // The cells are spread evenly around the element's position. With w = 2 and posX = 3500 the
    // offsets are -500 and 500, giving 3000 and 4000; with w = 3 and posX = 3000 the cells are
    // 2000, 3000 and 4000.
    for (int i = 1; i <= w; ++i)
        for (int j = 1; j <= h; ++j)
            bind(PositionFormat(posX + 1000 * i - 500 * (w + 1), posY + 1000 * j - 500 * (h + 1)));
}

std::string GrassManager::PositionFormat(int a_x, int a_y) {
    return Format("{0}_{1}", a_x, a_y);
}

std::string GrassManager::Concat(int a_s1, const std::string& a_s2, int a_s3) {
    std::string& builder = Registry().stringBuilder;
    builder.clear();
    builder += std::to_string(a_s1);
    builder += a_s2;
    builder += std::to_string(a_s3);
    return builder;
}

}  // namespace korvane
