#include "math/arena/MapBorder.h"

#include <algorithm>

namespace korvane::QMath {

void MapBorder::Update(int32_t a_columMin, int32_t a_columMax, int32_t a_rowMin, int32_t a_rowMax) {
    xMin = a_columMin * LFloat::one - LFloat::half;
    xMax = a_columMax * LFloat::one + LFloat::half;
    zMin = a_rowMin * LFloat::one - LFloat::half;
    zMax = a_rowMax * LFloat::one + LFloat::half;
}

void MapBorder::InitPlotData(int32_t a_columMin, int32_t a_columMax, int32_t a_rowMin, int32_t a_rowMax) {
    Dispose();
    // 64-bit counters: a bound at the end of the int range must not wrap the loop into forever.
    for (int64_t c = -static_cast<int64_t>(a_columMin); c <= a_columMax; ++c) {
        for (int64_t r = -static_cast<int64_t>(a_rowMin); r <= a_rowMax; ++r) {
            std::string key = CellKey(wrap::Low32(c * 1000), wrap::Low32(r * 1000));
            m_dicVoidPlot[key] = 1;
            listVoidPlot.push_back(std::move(key));
        }
    }
    // Cells with plot data leave the void set, and their plot data is used up.
    const auto used = [this](const std::string& a_key) {
        if (m_dicPlot.erase(a_key) == 0) {
            return false;
        }
        m_dicVoidPlot.erase(a_key);
        return true;
    };
    listVoidPlot.erase(std::remove_if(listVoidPlot.begin(), listVoidPlot.end(), used), listVoidPlot.end());
}

void MapBorder::AddVoidPlot(const std::string& a_str) {
    if (m_dicVoidPlot.count(a_str) > 0) {
        return;
    }
    listVoidPlot.push_back(a_str);
    m_dicVoidPlot[a_str] = 1;
}

void MapBorder::RemoveVoidPlot(const std::string& a_str) {
    const auto found = std::find(listVoidPlot.begin(), listVoidPlot.end(), a_str);
    if (found == listVoidPlot.end()) {
        return;
    }
    listVoidPlot.erase(found);
    m_dicVoidPlot.erase(a_str);
}

void MapBorder::Dispose() {
    listVoidPlot.clear();
    m_dicVoidPlot.clear();
}

}  // namespace korvane::QMath
