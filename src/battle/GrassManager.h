#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PropertySet.h"
#include "math/spatial/QTreeElement.h"

namespace korvane {

class ActorEntity;
class BlockPlot;
class BulletEntity;
class PlotGrass;

/// The battle's registry of grass and block plots by cell key ("3000_-2000": x and z in
/// thousandths), and of the units and bullets that grass reacts to. It outlives battles: the script module
/// empties it with `Init`. Plots that have been destroyed, and units and bullets disposed or let go, are
/// skipped wherever they are looked up.
class GrassManager final {
public:
    static void Init();
    /// Leaves `a_count` idle instances of the template in its pool.
    static void Preload(const std::string& a_path, int a_count);

    static void AddActor(const std::shared_ptr<ActorEntity>& a_actor);
    static void RemoveActor(const ActorEntity* a_actor);
    static void AddBlister(const std::shared_ptr<BulletEntity>& a_bullet);
    static void RemoveBlister(const BulletEntity* a_bullet);

    /// The first plot on a cell keeps it.
    static void AddGrass(const std::string& a_key, PlotGrass* a_grass);
    static void AddBlockPlot(const std::string& a_key, BlockPlot* a_block);
    static void DestroyGrass(const std::string& a_key);
    /// A block bound to an indestructible obstacle stays.
    static void DestroyBlock(const std::string& a_key);

    /// The `bind` of the grass on the cell nearest to (x, z) in thousandths (halves away from zero),
    /// or 0.
    static int IsActorInGrass(int a_x, int a_z);
    static bool HasActorInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax);
    static bool HasBlisterInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax);

    /// Every registered block on the border of the rectangle of whole cells starts twinkling.
    static void SetBlockTwinkle(int a_columMin, int a_columMax, int a_rowMin, int a_rowMax);
    static void SetBlockTwinkle(const std::string& a_key, bool a_status);
    /// Binds the obstacle to the block plots of the cells it covers.
    static void BindNodeToBlock(const QuadTree::QTreeElement& a_element);

    static std::string PositionFormat(int a_x, int a_y);
    static std::string Concat(int a_s1, const std::string& a_s2, int a_s3);

    static PlotGrass* GetGrass(const std::string& a_key);
    static BlockPlot* GetBlock(const std::string& a_key);
    /// The shared property block of the twinkle.
    static MaterialPropertyBlock& block();

private:
    struct State;
    static State& Registry();
};

}  // namespace korvane
