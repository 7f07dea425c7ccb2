/*
 * Adds the subcommand that renders the registered content types as one Markdown text, built before
 * the output file is opened. An empty `out` sends it to standard output and leaves `exitStatus` as
 * it was.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/commands.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/type_docs.hpp"

namespace farm {

void addDocsCommand(CLI::App& app, int& exitStatus) {
    auto out = std::make_shared<std::string>();
    CLI::App* docs = app.add_subcommand(
        "docs",
        "Write the reference of every registered content type (components, fields, "
        "operations, records, enums, assets) as Markdown");
    docs->add_option("--out", *out, "file to write (default: standard output)");
    docs->callback([&exitStatus, out] {
        std::string text = engine::describeRegisteredTypes(engine::Registry::get());
        if (out->empty()) {
            std::cout << text;
            return;
        }
        std::ofstream file(*out);
        file << text;
        // A failed open leaves the stream in a failed state, so this test after the write catches
        // it too.
        if (!file) {
            std::cerr << "error: cannot write " << *out << "\n";
            exitStatus = 1;
        }
    });
}

}  // namespace farm
