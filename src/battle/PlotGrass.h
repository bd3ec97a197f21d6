#pragma once

#include "battle/PlotEnity.h"

namespace korvane {

/// Grass on one cell: every second frame it asks the registry whether a unit or bullet stands strictly
/// inside its cell, and turns half transparent and shakes while one does.
class PlotGrass final : public PlotEnity {
public:
    static constexpr const char* kTypeName = "PlotGrass";
    static void Describe(Type<PlotGrass>& a_type) { a_type.template Base<PlotEnity>(); }

    /// Strictly inside the cell: a point on its edge is outside.
    bool IsInGrass(float a_x, float a_z) const;
    bool IsHalf() const { return m_bHalf; }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_bHalf = false;
    float m_xMin = 0;
    float m_xMax = 0;
    float m_zMin = 0;
    float m_zMax = 0;
    int m_frame = 0;
};

/// A plot that ignores animation requests.
class SkinPlotEntity final : public PlotEnity {
public:
    static constexpr const char* kTypeName = "SkinPlotEntity";
    static void Describe(Type<SkinPlotEntity>& a_type) { a_type.template Base<PlotEnity>(); }
    void PlayAnimation(const std::string&) override {}

protected:
    void Start() override {}
};

}  // namespace korvane
