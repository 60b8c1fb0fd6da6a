/*
 * Points the engine at a private temporary folder, so that a test's resources come from text it
 * writes itself. SetUp switches the folder and then resets both resource stores, and the test
 * writes its files before it builds whatever reads them. TearDown puts the previous path back,
 * resets the stores again and deletes the folder.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JQ/Managers/Manager_Resources.h"
#include "engine/core/Application.h"
#include "engine/resources/TemplateRegistry.h"

// A throw-away assets/ folder the resource store reads from, restored afterwards.
class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        _previous = engine::Application::AssetsDir();
        // The process id keeps parallel test processes apart and the counter keeps the tests of
        // one process apart, as in castle-assets-4711-2. A leftover folder of the same name is
        // emptied first.
        _dir = std::filesystem::temp_directory_path() /
               ("castle-assets-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::Application::SetAssetsDir(_dir.string());
        JQ::Manager_Resources::Reset();
        engine::TemplateRegistry::Reset();
    }
    void TearDown() override {
        engine::Application::SetAssetsDir(_previous);
        JQ::Manager_Resources::Reset();
        engine::TemplateRegistry::Reset();
        std::filesystem::remove_all(_dir);
    }
    // The path must be relative, since joining an absolute one would drop _dir. The stream is a
    // temporary, so the text is flushed and closed before Write returns.
    void Write(const std::string& path, const std::string& text) {
        auto full = _dir / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    // A sprite sheet file under sprites/ plus a record naming it as the common atlas.
    void WriteCommonAtlas(const std::vector<std::string>& spriteNames,
                          const std::string& sheetName = "CommonAtlas") {
        std::string sprites;
        for (const auto& n : spriteNames) {
            if (!sprites.empty()) sprites += ",";
            sprites += R"({"name": ")" + n + R"(", "file": "CommonAtlas/)" + n +
                       R"(.svg", "width": 8, "height": 8})";
        }
        Write("sprites/CommonAtlas.json",
              R"({"name": ")" + sheetName + R"(", "sprites": [)" + sprites + "]}");
        Write(
            "data/resources/Atlas.json",
            R"({"Datas": [{"Id": "CommonAtlas", "Category": "SpriteSheet", "Objs": ["sprites/CommonAtlas.json"]}]})");
    }

    std::filesystem::path _dir;
    std::string _previous;
};
