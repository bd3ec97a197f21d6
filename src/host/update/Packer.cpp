/*
 * Turns a project folder into an update: it gathers the asset files, encrypts and optionally signs
 * the script module, writes each listed file into the output folder, bundles those written copies
 * into one disk and saves the version list last. Lengths and checksums are taken from the files as
 * they lie in the output, not from their sources, so the list describes what was really written.
 * The steps depend on one another through the output folder: the disk is built from the written
 * files, and the list needs the checksum of the finished disk.
 */
#include "host/update/Packer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/Aes.h"
#include "base/AtomicFile.h"
#include "engine/assets/FileSource.h"
#include "host/InitKorvane.h"
#include "host/update/ModuleSignature.h"

namespace korvane {

namespace {

std::string ReadWhole(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    if (!in)
        throw PackError("cannot read " + a_path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw PackError("cannot read " + a_path.string());
    return bytes;
}

// The error code only keeps `create_directories` from throwing; the outcome is decided by the
// write that follows, and its reason goes into the exception.
void WriteOut(const std::filesystem::path& a_path, ByteSpan a_bytes) {
    std::error_code error;
    std::filesystem::create_directories(a_path.parent_path(), error);
    std::string reason;
    if (!WriteFileAtomic(a_path, a_bytes, &reason))
        throw PackError("cannot write " + a_path.string() + ": " + reason);
}

bool IsHidden(const std::filesystem::path& a_relative) {
    // Tests each part of the path, so a folder ending in "~" hides everything below it, and a file
    // whose own name ends so is skipped too: "Assets/Old~/a.png" and "Assets/b.txt~" both stay
    // out.
    return std::any_of(a_relative.begin(), a_relative.end(),
                       [](const std::filesystem::path& a_part) { return a_part.string().ends_with('~'); });
}

/// The project's asset files by list name, sorted, with where each is read from.
std::vector<std::pair<std::string, std::filesystem::path>> CollectAssets(const std::filesystem::path& a_project) {
    const std::filesystem::path assets = a_project / "Assets";
    std::vector<std::pair<std::string, std::filesystem::path>> found;
    if (!std::filesystem::is_directory(assets))
        throw PackError(assets.string() + " is not a folder");
    for (const auto& item : std::filesystem::recursive_directory_iterator(assets)) {
        if (!item.is_regular_file())
            continue;
        // Relative to the project rather than to `Assets`, so that list names keep the "Assets/"
        // prefix and can equal `kPackedModuleName`.
        const std::filesystem::path relative = item.path().lexically_relative(a_project);
        if (IsHidden(relative))
            continue;
        std::string name = relative.generic_string();
        if (!IsSafeRelativePath(name))
            throw PackError("cannot list " + name + ": the name is not a plain relative path");
        found.emplace_back(std::move(name), item.path());
    }
    // A directory walk has no defined order; sorting by name makes it the same on each run.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

VersionList Pack(const PackOptions& a_options) {
    std::error_code error;
    std::filesystem::create_directories(a_options.out, error);
    if (error)
        throw PackError("cannot create " + a_options.out.string() + ": " + error.message());

    auto assets = CollectAssets(a_options.project);
    std::vector<std::pair<std::string, Bytes>> made;

    const std::filesystem::path module =
        a_options.module.empty() ? a_options.project / InitKorvane::DLLPath : a_options.module;
    // A module named in the options is read without a check, so a missing one fails the pack. The
    // project's own module is optional: without it the pack just has no made files.
    if (!a_options.module.empty() || std::filesystem::is_regular_file(module)) {
        const std::string plain = ReadWhole(module);
        // ECB takes no IV, so the same module and key encrypt to the same bytes, which the
        // repeatable output relies on. The padding lets the module have any length.
        auto encrypted =
            Aes::Encrypt(AsBytes(plain), AsBytes(InitKorvane::ModuleKey(a_options.key, a_options.defaultKey)),
                         EAesMode::Ecb, EAesPadding::Pkcs7);
        if (!encrypted)
            throw PackError(
                "cannot encrypt the module: the UTF-8 bytes of InitKorvane.key (or, when it is shorter than 16 "
                "characters, of InitKorvane.defaultKey) must be 16, 24 or 32 bytes long");
        if (a_options.signingKeyPem) {
            std::string reason;
            // The signature covers the encrypted bytes, not the plain module, and must be made
            // before that buffer is moved into `made` below.
            auto signature = SignModule(*encrypted, *a_options.signingKeyPem, &reason);
            if (!signature)
                throw PackError(reason);
            made.emplace_back(std::string(kPackedModuleName) + ".sig", std::move(*signature));
        }
        made.emplace_back(kPackedModuleName, std::move(*encrypted));
    }

    // A made file takes the place of a project file of the same name.
    std::erase_if(assets, [&](const auto& a_asset) {
        // Without this the name would be listed twice, and the plain project file, written second,
        // would replace the encrypted one.
        return std::any_of(made.begin(), made.end(), [&](const auto& a_made) { return a_made.first == a_asset.first; });
    });
    std::vector<std::string> names;
    for (auto& [name, bytes] : made) {
        WriteOut(a_options.out / name, bytes);
        names.push_back(name);
    }
    for (const auto& [name, source] : assets) {
        const std::string bytes = ReadWhole(source);
        WriteOut(a_options.out / name, AsBytes(bytes));
        names.push_back(name);
    }
    // The made files were added first, so the names need sorting again; this order becomes that of
    // both the disk and the list.
    std::sort(names.begin(), names.end());

    std::vector<DiskEntry> entries;
    for (const std::string& name : names) {
        const std::filesystem::path path = a_options.out / name;
        const auto crc = Crc32OfFile(path);
        if (!crc)
            throw PackError("cannot read back " + path.string());
        const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path));
        entries.push_back({VFile{name, length, Crc32Text(*crc)}, path, 0});
    }
    const std::filesystem::path disk = a_options.out / std::string(kDiskFileName);
    std::string reason;
    if (!WriteDisk(disk, entries, &reason))
        throw PackError("cannot write " + disk.string() + ": " + reason);
    const auto diskCrc = Crc32OfFile(disk);
    if (!diskCrc)
        throw PackError("cannot read back " + disk.string());

    VersionList list{a_options.version, {}};
    // The disk must come first, because readers of the list skip entry 0. Ids then follow the
    // position: with two assets the disk is 0 and the assets are 1 and 2.
    list.files.push_back(VFile{std::string(kDiskFileName), static_cast<std::int64_t>(std::filesystem::file_size(disk)),
                               Crc32Text(*diskCrc)});
    for (DiskEntry& entry : entries)
        list.files.push_back(std::move(entry.file));
    for (std::size_t i = 0; i < list.files.size(); ++i)
        list.files[i].id = static_cast<std::int64_t>(i);
    const Bytes written = WriteVersionList(list);
    // The list is parsed back before it is saved, so one that the reader would refuse ends the
    // pack instead of reaching the output.
    std::string unreadable;
    if (!ReadVersionList(written, &unreadable))
        throw PackError("the project cannot be listed: " + unreadable);
    WriteOut(a_options.out / std::string(kVersionFileName), written);
    return list;
}

}  // namespace korvane
