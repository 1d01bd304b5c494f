// varnhold-effects: the fight's effects side by side for a look, on a fixed clock at 1/60 s frames.
//
//     varnhold-effects --prefix ult_ --times 0.3,0.7 --out shots/ults
//
// writes ults_0.3.png and ults_0.7.png: every effect of assets/effects/battle whose name starts with the prefix, in
// name order, left to right and top to bottom, each in its own cell over a dark field with a fighter-sized stand-in
// and a ground line, all started together. Projectiles (looping effects whose head rides the node) fly across their
// cell. The order is printed, one name a line.

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/logging/log.h"
#include "engine/animation/animation_step.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using namespace vh;

float cellWidth = 14.0f;  // a cell's world size; --cell changes it
float cellHeight = 10.0f;

struct Shown {
    std::string name;
    Node* node = nullptr;
    glm::vec3 home{0.0f};
    bool flies = false;
};

// A projectile loops and its head rides the node, where it sits (a shield or a pillar rides it too, but round the
// body); it crosses its cell once a second.
bool Flies(const EmitterSettings& settings) {
    return settings.loop && settings.local && settings.offset == glm::vec3(0.0f);
}

void Plain(World& world, const std::string& name, glm::vec3 at, glm::vec2 size, Color color, int order) {
    Node& node = world.CreateRoot(name);
    node.SetLocalPosition(at);
    auto& sprite = node.AddComponent<SpriteRenderer>();
    sprite.SetSpriteName("fx_orb");
    sprite.SetSize(size);
    sprite.SetColor(color);
    sprite.SetOrderInLayer(order);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Varnhold effects: the fight's effects side by side"};
    std::string prefix = "ult_";
    std::string times = "0.5";
    std::string out = "effects";
    std::string data = VH_DEFAULT_DATA_DIR;
    std::string atlas = VH_DEFAULT_ATLAS_DIR;
    int columns = 6;
    int width = 2400;
    app.add_option("--prefix", prefix, "the effects whose names start with this");
    app.add_option("--times", times, "seconds after the start for each shot, separated by commas");
    app.add_option("--out", out, "the shots' path without its ending: OUT_<time>.png");
    app.add_option("--columns", columns, "cells a row");
    app.add_option("--width", width, "the shot's width in pixels");
    app.add_option("--cell", cellWidth, "a cell's width in world units (its height is five sevenths of it)");
    app.add_option("--data", data, "the assets folder");
    app.add_option("--atlas", atlas, "the baked atlas folder");
    CLI11_PARSE(app, argc, argv);
    cellHeight = cellWidth * 5.0f / 7.0f;

    int errors = 0;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) {
            ++errors;
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    });

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/effects/battle")) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(prefix) && file.ends_with(".effect.xml")) {
            names.push_back(file.substr(0, file.size() - std::string_view(".effect.xml").size()));
        }
    }
    std::sort(names.begin(), names.end());
    if (names.empty() || columns < 1) {
        std::fprintf(stderr, "no effect starts with %s\n", prefix.c_str());
        return 2;
    }
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const glm::vec2 extent{columns * cellWidth, rows * cellHeight};
    const int height = static_cast<int>(std::lround(width * extent.y / extent.x));

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    DisplayOptions options;
    options.visible = false;
    options.size = {width, height};
    auto display = Display::Open(options);
    if (!display) {
        return 2;
    }
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), atlas, 2);
    World world;
    AnimationStep::Install(world);
    display->Attach(world);

    Node& cameraNode = world.CreateRoot("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(extent.y * 0.5f);
    camera.SetBackground(Color{0.16f, 0.11f, 0.23f, 1.0f});  // the field as an ultimate darkens it
    cameraNode.SetLocalPosition({extent.x * 0.5f, -extent.y * 0.5f, -10.0f});

    std::vector<Shown> shown;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const glm::vec3 foot{(column + 0.5f) * cellWidth, -(row + 1) * cellHeight + 2.0f, 0.0f};
        Plain(world, names[i] + " ground", foot + glm::vec3(0, -0.1f, 0.5f), {cellWidth - 0.6f, 0.25f},
              Color{0.42f, 0.31f, 0.77f, 0.8f}, -2);
        Plain(world, names[i] + " fighter", foot + glm::vec3(0, 1.0f, 0.4f), {1.0f, 2.0f},
              Color{0.55f, 0.45f, 0.70f, 0.55f}, -1);
        Node& node = world.CreateRoot(names[i]);
        node.SetLocalPosition(foot);
        auto& emitter = node.AddComponent<ParticleEmitter>();
        const auto settings = EmitterSettings::Load(data + "/effects/battle/" + names[i] + ".effect.xml");
        if (!settings) {
            ++errors;
            continue;
        }
        emitter.SetSettings(settings);
        emitter.Play();
        const bool flies = Flies(*settings);
        shown.push_back({names[i], &node, foot + glm::vec3(0, flies ? 1.2f : 0.0f, 0), flies});
        std::printf("%zu %s\n", i + 1, names[i].c_str());
    }

    std::vector<double> moments;
    std::stringstream list(times);
    for (std::string item; std::getline(list, item, ',');) {
        moments.push_back(std::stod(item));
    }
    std::sort(moments.begin(), moments.end());
    int frame = 0;
    int result = 0;
    for (const double moment : moments) {
        const int until = std::max(frame + 1, static_cast<int>(std::lround(moment * 60.0)));
        for (; frame < until; ++frame) {
            const float flight = std::fmod((frame + 1) / 60.0f, 1.0f);
            for (const Shown& item : shown) {
                if (item.flies) {
                    item.node->SetLocalPosition(item.home + glm::vec3((flight - 0.5f) * (cellWidth - 3.0f), 0, 0));
                }
            }
            world.Tick(1.0 / 60.0);
        }
        std::ostringstream path;
        path << out << "_" << moment << ".png";
        if (!display->Screenshot(path.str())) {
            result = 1;
        }
    }
    Log::RemoveSink(sink);
    return errors > 0 ? 1 : result;
}
