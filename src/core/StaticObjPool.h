#pragma once

#include <memory>

#include "base/TypeName.h"
#include "core/Logger.h"
#include "core/ObjectPool.h"

namespace korvane {

/// One process-wide pool per element type, set up once with its callbacks by `Init`. A `Get`
/// before `Init` makes a pool without callbacks, and `Init` then keeps that one.
template <class T>
class StaticObjPool final {
public:
    using Action = typename ObjectPool<T>::Action;

    static void Init(Action a_onGet, Action a_onRelease, Action a_onDestroy) {
        if (ms_objPool) {
            Logger::Error("静态对象池{0}已经初始化，无法再次初始化", ShortTypeName<T>());
            return;
        }
        ms_objPool =
            std::make_unique<ObjectPool<T>>(std::move(a_onGet), std::move(a_onRelease), std::move(a_onDestroy));
    }

    static std::shared_ptr<T> Get() {
        if (!ms_objPool)
            ms_objPool = std::make_unique<ObjectPool<T>>();
        return ms_objPool->Get();
    }

    /// Before any pool exists the element is not kept.
    static void Release(std::shared_ptr<T> a_element) {
        if (!ms_objPool) {
            Logger::Error("静态对象池{0}未初始化，无法回收对象", ShortTypeName<T>());
            return;
        }
        ms_objPool->Release(std::move(a_element));
    }

    static void Clear() {
        if (!ms_objPool) {
            Logger::Error("静态对象池{0}未初始化，无法清空对象池", ShortTypeName<T>());
            return;
        }
        ms_objPool->Clear();
    }

private:
    static inline std::unique_ptr<ObjectPool<T>> ms_objPool;
};

}  // namespace korvane
