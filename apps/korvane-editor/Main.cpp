#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/tools/ModuleBuilder.h"

// The editor's commands: each one does one job on a project and says what it wrote.
int main(int a_argc, char** a_argv) {
    CLI::App app("Korvane's editor tools.", "korvane-editor");
    app.require_subcommand(1);

    std::filesystem::path project = "sample";
    CLI::App* module = app.add_subcommand("module", "join the project's Scripts/ into its script module");
    module->add_option("--project", project, "the project folder")->check(CLI::ExistingDirectory);

    try {
        app.parse(a_argc, a_argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    try {
        if (module->parsed()) {
            const std::filesystem::path written = korvane::BuildModule(project);
            std::printf("wrote %s\n", written.string().c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-editor: %s\n", error.what());
        return 1;
    }
    return 0;
}
