#pragma once

#include <memory>
#include <vector>

#include "core/ObjectPool.h"

namespace korvane {

/// One pool of scratch lists per element type, for the whole process. Lists come back empty and
/// keep their capacity, so warm use allocates nothing.
template <class T>
class ListPool final {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return Pool().Get(); }
    /// Empties the list and stacks it; a list refused by the pool's top-of-stack check is left as it is.
    static void Release(std::shared_ptr<List> a_toRelease) { Pool().Release(std::move(a_toRelease)); }

private:
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> ms_listPool(nullptr, [](List& a_list) { a_list.clear(); });
        return ms_listPool;
    }
};

}  // namespace korvane
