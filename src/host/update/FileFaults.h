#pragma once

#include <filesystem>
#include <functional>

namespace korvane {

/// The file operations through which the resource store changes.
enum class EFileOp { Open, Read, Write, Sync, Rename, Remove };

/// A seam through which the store's tests fail one file operation at a time, to show that no
/// failure anywhere in a copy, a download or a merge loses what the store held. Without a hook
/// nothing fails; the checks cost one branch each.
class FileFaults final {
public:
    /// Returns true for the operation that should fail.
    using Hook = std::function<bool(EFileOp a_op, const std::filesystem::path& a_path)>;

    static void SetHook(Hook a_hook) { Slot() = std::move(a_hook); }
    static bool Fails(EFileOp a_op, const std::filesystem::path& a_path) {
        const Hook& hook = Slot();
        return hook && hook(a_op, a_path);
    }

private:
    static Hook& Slot() {
        static Hook hook;
        return hook;
    }
};

}  // namespace korvane
