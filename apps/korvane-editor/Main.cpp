/*
 * Parses one subcommand with CLI11, runs the matching job on a project folder and prints what was
 * written. main binds the options to local variables, checks the first argument itself, parses,
 * and then tests each subcommand's parsed() flag in turn. Packing and skill export have functions
 * of their own that return the exit status, while the other jobs run inside main. The map, plot
 * and lightmap jobs each build a ProjectSession first, since they need a loader attached to a live
 * world. Jobs report failure by throwing, and main turns the exception into a message and an exit
 * status.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "battle/BattleTypes.h"
#include "battle/skill/SkillTypes.h"
#include "battle/tools/MapTools.h"
#include "battle/tools/SkillDataToJson.h"
#include "battle/tools/SkillRecordWriter.h"
#include "battle/tools/UpdateSkillData.h"
#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "host/SearchPaths.h"
#include "host/Settings.h"
#include "host/tools/ModuleBuilder.h"
#include "host/tools/ScriptApiDoc.h"
#include "host/update/Packer.h"

namespace {

// Filled by CLI11 through references bound in main, so the object has to outlive the parse. An
// empty module, settings or sign path means that the option was not given. The 0 in version is
// only a starting value, because --version is required.
struct PackArguments {
    std::filesystem::path project;
    std::filesystem::path out;
    int version = 0;
    std::filesystem::path module;
    std::filesystem::path settings;
    std::filesystem::path sign;
};

// The settings as the host reads them: the project's own first, then the given file over them.
int RunPack(const PackArguments& a_arguments) {
    korvane::Settings settings;
    const std::filesystem::path own = a_arguments.project / "settings.json";
    // A project without settings.json is accepted; the values then come from the --settings file
    // alone, if there is one.
    if (std::filesystem::exists(own))
        settings.Merge(own);
    if (!a_arguments.settings.empty())
        settings.Merge(a_arguments.settings);

    korvane::PackOptions options;
    options.project = a_arguments.project;
    options.out = a_arguments.out;
    options.version = a_arguments.version;
    options.module = a_arguments.module;
    // Both lookups have to come after both merges, or a key given only in the --settings file
    // would be missed.
    options.key = settings.GetString("InitKorvane", "key");
    options.defaultKey = settings.GetString("InitKorvane", "defaultKey");
    if (!a_arguments.sign.empty()) {
        // Opened in binary so that the PEM text is taken byte for byte. The check on --sign has
        // only shown that the file existed at parse time, so a file that cannot be opened is
        // caught here.
        std::ifstream pem(a_arguments.sign, std::ios::binary);
        if (!pem)
            throw korvane::PackError("cannot read " + a_arguments.sign.string());
        options.signingKeyPem = std::string((std::istreambuf_iterator<char>(pem)), std::istreambuf_iterator<char>());
    }
    // The version and the file count in the message come from the list that Pack returns, not from
    // the arguments.
    const korvane::VersionList list = korvane::Pack(options);
    std::printf("wrote %s: version %d, %zu files\n", (a_arguments.out / "ver").string().c_str(), list.version,
                list.files.size());
    return 0;
}

struct SkillArguments {
    std::filesystem::path project = "sample";
    std::string json = "Editor~/SkillDataToJson";
    std::string lua = "Editor~/UpdateSkillData";
};

// Each exporter is a data asset of the project that lists its skill sets; the files go under the
// project's Assets, as the game's own resources.
int RunExportSkills(const SkillArguments& a_arguments) {
    korvane::RegisterSkillTypes();
    const std::filesystem::path assets = a_arguments.project / "Assets";
    korvane::AssetLoader loader(std::make_unique<korvane::FolderFileSource>(assets));
    loader.SetSearchPaths({"", "Data"});
    // The requests stay in variables because their GetError texts are still needed after the asset
    // pointers have been taken from them.
    const auto jsonRequest = loader.Load<korvane::DataAsset>(a_arguments.json);
    const auto luaRequest = loader.Load<korvane::DataAsset>(a_arguments.lua);
    // A null pointer can mean a failed load or an asset of another type. The messages below tell
    // the two apart: an empty GetError means that the load itself reported nothing, so the type is
    // named as the reason.
    const auto* json = jsonRequest->GetAsset<korvane::SkillDataToJson>();
    const auto* lua = luaRequest->GetAsset<korvane::UpdateSkillData>();
    // With neither exporter there is no work at all, so this is an error that gives the reason for
    // each. Past this point at least one of the two pointers is set.
    if (!json && !lua)
        throw korvane::SkillExportError(
            "no skill exporter: " +
            (jsonRequest->GetError().empty() ? a_arguments.json + " is no SkillDataToJson" : jsonRequest->GetError()) +
            "; " +
            (luaRequest->GetError().empty() ? a_arguments.lua + " is no UpdateSkillData" : luaRequest->GetError()));
    // A project may carry one exporter only; the other is named as skipped, never passed over quietly.
    if (!json)
        std::fprintf(
            stderr, "skipped the JSON files: %s\n",
            (jsonRequest->GetError().empty() ? a_arguments.json + " is no SkillDataToJson" : jsonRequest->GetError())
                .c_str());
    if (!lua)
        std::fprintf(
            stderr, "skipped the Lua files: %s\n",
            (luaRequest->GetError().empty() ? a_arguments.lua + " is no UpdateSkillData" : luaRequest->GetError())
                .c_str());
    std::size_t count = 0;
    // Called once per exporter and adds to the same count through the reference capture: 3 JSON
    // files and 2 Lua files leave count at 5.
    const auto report = [&](const std::vector<std::filesystem::path>& a_files) {
        for (const std::filesystem::path& file : a_files)
            std::printf("wrote %s\n", file.string().c_str());
        count += a_files.size();
    };
    if (json)
        report(json->_UpdateData(assets, loader, [](std::string_view a_progress) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision, which printf takes as an int.
            std::printf("%.*s\n", static_cast<int>(a_progress.size()), a_progress.data());
        }));
    if (lua)
        report(lua->_UpdateData(assets, loader));
    // An exporter that ran but returned no files is not a failure: the status stays 0, and this
    // line keeps the run from ending in silence.
    if (count == 0)
        std::printf("no skill set to write\n");
    return 0;
}

/// The engine as the editor's template jobs need it: a live world and the project's assets, read
/// from its `Assets` folder through the same search folders as the host. Pictures and meshes need a
/// graphics device, so a window is opened, hidden.
class ProjectSession {
public:
    explicit ProjectSession(const std::filesystem::path& a_project)
        : m_assetsFolder(a_project / "Assets"),
          m_platform(korvane::PlatformOptions{"korvane-editor", 64, 64, true}),
          m_assets(std::make_unique<korvane::FolderFileSource>(m_assetsFolder)) {
        m_assets.SetSearchPaths(korvane::ProjectSearchPaths());
        // The world already exists here, because all members are built before the constructor's
        // body runs. The registrations that follow are done before a job can reach the loader
        // through Assets().
        m_assets.AttachToWorld();
        korvane::RegisterRenderAssets(m_assets);
        korvane::CoreAssets::RegisterTypes();
        korvane::BattleTypes::Register();
    }
    // A destructor's body runs before the members are torn down, so the render code's loader
    // pointer is cleared while the loader, the world and the device still exist.
    ~ProjectSession() { korvane::SetRenderAssetLoader(nullptr); }

    // Both accessors hand out references into the session, so the results are valid only as long
    // as it lives.
    korvane::AssetLoader& Assets() { return m_assets; }
    const std::filesystem::path& AssetsFolder() const { return m_assetsFolder; }

private:
    // The order of these members matters: they are built from top to bottom, whatever the
    // initialiser list says. The folder comes first because the loader's file source is made from
    // it, and the platform comes before the device. Destruction runs the other way, so the loader
    // goes before the world, the device and the platform.
    std::filesystem::path m_assetsFolder;
    korvane::Platform m_platform;
    korvane::RenderDevice m_device;
    korvane::World m_world;
    korvane::AssetLoader m_assets;
};

// "COLOR" or "COLOR,DIRECTION", asset paths of a baked lightmap's pictures.
korvane::MapTools::LightmapPaths ParseLightmap(const std::string& a_text) {
    // Only the first comma splits the text: "a.png,b.png" gives a.png and b.png, while "a,b,c"
    // gives a and "b,c". Without a comma the direction stays empty.
    const std::size_t comma = a_text.find(',');
    if (comma == std::string::npos)
        return {a_text, {}};
    return {a_text.substr(0, comma), a_text.substr(comma + 1)};
}

}  // namespace

// The editor's commands: each one does one job on a project and says what it wrote.
int main(int a_argc, char** a_argv) {
    CLI::App app("Korvane's editor tools.", "korvane-editor");
    // A run takes exactly one subcommand, so at most one of the parsed() tests further down is
    // true.
    app.require_subcommand(1);
    app.footer(
        "Without --project, a command works on sample/ in the working folder, and writes into it. Exit "
        "status: 0 when the job is done; 1 when it failed, with the reason on standard error; 2 for bad "
        "arguments or settings.");

    // CLI11 keeps a reference to each bound variable and writes to it during the parse, so these
    // locals must stay in scope until then. An option that is not given leaves the initial value,
    // which therefore serves as the default.
    std::filesystem::path project = "sample";
    CLI::App* module =
        app.add_subcommand("module", "compile the project's Scripts/ and join them into its script module");
    // The folder check applies to a value given on the command line, not to the default, so a
    // missing sample folder only shows up once the job runs.
    module->add_option("--project", project, "the project folder (default: sample, whose module it rewrites)")
        ->check(CLI::ExistingDirectory);

    std::filesystem::path apiOut = "docs/script-api.md";
    CLI::App* scriptApi = app.add_subcommand("script-api", "write the script API reference from the bindings");
    scriptApi->add_option("--out", apiOut, "the file to write (default: docs/script-api.md)");

    PackArguments pack;
    CLI::App* packCommand = app.add_subcommand("pack", "pack a project's assets into a resource store");
    packCommand->add_option("--project", pack.project, "the project folder")->required()->check(CLI::ExistingDirectory);
    packCommand->add_option("--out", pack.out, "the folder to write ver, res and the files into")->required();
    packCommand->add_option("--version", pack.version, "the resource version")->required();
    packCommand->add_option("--module", pack.module, "the plain script module")->check(CLI::ExistingFile);
    packCommand->add_option("--settings", pack.settings, "deployment settings, as the host takes them")
        ->check(CLI::ExistingFile);
    packCommand->add_option("--sign", pack.sign, "an Ed25519 private key in PEM to sign the module with")
        ->check(CLI::ExistingFile);

    SkillArguments skills;
    CLI::App* exportSkills = app.add_subcommand(
        "export-skills", "write the project's skill sets as JSON and Lua tables for the battle logic");
    exportSkills->add_option("--project", skills.project, "the project folder (default: sample)")
        ->check(CLI::ExistingDirectory);
    exportSkills->add_option("--json", skills.json, "the SkillDataToJson data asset, by path under Assets");
    exportSkills->add_option("--lua", skills.lua, "the UpdateSkillData data asset, by path under Assets");
    std::filesystem::path mapProject = "sample";
    std::string mapTemplate;
    CLI::App* exportMap = app.add_subcommand(
        "export-map", "number a battle map's plots and write its layout to HotUpdateResources/Text/{id}.json");
    exportMap->add_option("--project", mapProject, "the project folder (default: sample)")
        ->check(CLI::ExistingDirectory);
    exportMap->add_option("--map", mapTemplate, "the map's object template, as an asset path")->required();

    std::filesystem::path trimProject = "sample";
    std::string trimTemplate;
    CLI::App* trimPlots =
        app.add_subcommand("trim-plots", "put the plots under a map's PlotPositionTrim back on their cells");
    trimPlots->add_option("--project", trimProject, "the project folder (default: sample)")
        ->check(CLI::ExistingDirectory);
    trimPlots->add_option("--map", trimTemplate, "the map's object template, as an asset path")->required();

    std::filesystem::path lightProject = "sample";
    std::string lightTemplate;
    std::vector<std::string> lightmaps;
    CLI::App* saveLightmaps = app.add_subcommand(
        "save-lightmaps", "store baked lightmaps and the renderers using them in a template's PrefabLightmapData");
    saveLightmaps->add_option("--project", lightProject, "the project folder (default: sample)")
        ->check(CLI::ExistingDirectory);
    saveLightmaps->add_option("--template", lightTemplate, "the object template, as an asset path")->required();
    // Values are collected in command line order. No delimiter is set, so CLI11 leaves the comma
    // alone and COLOR,DIRECTION arrives as one string for ParseLightmap.
    saveLightmaps->add_option("--lightmap", lightmaps, "a baked lightmap: COLOR[,DIRECTION] picture paths, in order");

    // CLI11 takes an unknown command for a stray argument and only asks for a command.
    std::string commands;
    bool known = false;
    // Passing an empty filter returns every registered subcommand; the overload without arguments
    // would return only the parsed ones, and nothing has been parsed yet.
    for (const CLI::App* command : app.get_subcommands({})) {
        commands += (commands.empty() ? "" : ", ") + command->get_name();
        // The count is tested first so that a_argv[1] is looked at only when there is a first
        // argument.
        known = known || (a_argc > 1 && command->check_name(a_argv[1]));
    }
    // A first argument that starts with a dash is left to CLI11, so that --help still gets
    // through. An empty first argument counts as an unknown command, because its first character
    // is the terminating null.
    if (a_argc < 2 || (a_argv[1][0] != '-' && !known)) {
        // The temporary string in the second case lives until the end of the whole call, so the
        // pointer from c_str() stays valid while fprintf runs.
        std::fprintf(stderr, "korvane-editor: %s; the commands are %s (--help says more)\n",
                     a_argc < 2 ? "a command is required" : (std::string("no command ") + a_argv[1]).c_str(),
                     commands.c_str());
        return 2;
    }
    try {
        app.parse(a_argc, a_argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by throwing a ParseError. Its exit() prints the text and
        // returns 0 for help; its various error codes are all folded into 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    try {
        if (module->parsed()) {
            const std::filesystem::path written = korvane::BuildModule(project);
            std::printf("wrote %s\n", written.string().c_str());
        }
        if (scriptApi->parsed()) {
            // WriteFileAtomic reports failure through its result, so it is turned into an
            // exception here to reach the common handler and end in status 1.
            if (!korvane::WriteFileAtomic(apiOut, korvane::AsBytes(korvane::WriteHostScriptApi())))
                throw std::runtime_error(apiOut.string() + ": cannot be written");
            std::printf("wrote %s\n", apiOut.string().c_str());
        }
        if (packCommand->parsed())
            return RunPack(pack);
        if (exportSkills->parsed())
            return RunExportSkills(skills);
        if (exportMap->parsed()) {
            // Built inside the branch, so the window and the device exist only for commands that
            // need a session. It is torn down at the end of the block, also when the job throws.
            ProjectSession session(mapProject);
            for (const auto& written :
                 korvane::MapTools::ExportMap(session.Assets(), session.AssetsFolder(), mapTemplate))
                std::printf("wrote %s\n", written.string().c_str());
        }
        if (trimPlots->parsed()) {
            ProjectSession session(trimProject);
            std::string summary;
            // The job returns the path it wrote and fills summary with the rest of the message.
            const auto written =
                korvane::MapTools::TrimPlots(session.Assets(), session.AssetsFolder(), trimTemplate, &summary);
            std::printf("wrote %s: %s\n", written.string().c_str(), summary.c_str());
        }
        if (saveLightmaps->parsed()) {
            ProjectSession session(lightProject);
            std::vector<korvane::MapTools::LightmapPaths> paths;
            // Without any --lightmap the list stays empty and the job is still called.
            for (const std::string& lightmap : lightmaps)
                paths.push_back(ParseLightmap(lightmap));
            std::string summary;
            const auto written = korvane::MapTools::SaveLightmaps(session.Assets(), session.AssetsFolder(),
                                                                  lightTemplate, paths, &summary);
            std::printf("wrote %s: %s\n", written.string().c_str(), summary.c_str());
        }
    } catch (const korvane::SettingsError& error) {
        // Handlers are tried in order, so this one stands before the general one: bad settings end
        // in status 2, other failures in 1.
        std::fprintf(stderr, "korvane-editor: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-editor: %s\n", error.what());
        return 1;
    }
    return 0;
}
