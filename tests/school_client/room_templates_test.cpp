// The shipped room templates as the school reads them: one for every room type the balance builds, named after
// what it holds, with its parts wired by name, and a node layout on which units can reach every spot and open the
// right doors.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "balance/building/building_balance.h"
#include "base/reflection.h"
#include "core/enums/room_enums.h"
#include "engine/assets/template_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_client/staff/staff_view.h"
#include "school_client/views/rooms/room_asset.h"
#include "school_client/views/scene_layers.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// Taken from a build macro, so the templates, art and catalogue are found without relying on the
// directory the test is run from.
const fs::path kAssets = fs::path(VH_SOURCE_DIR) / "assets";

// A node record as written in the file. Type, direction and animation stay as text so that a
// misspelled name can be reported by a test instead of being lost while loading.
struct AuthoredNode {
    int id = -1;
    std::string type;
    std::string direction;
    std::string animation;
    // Its meaning depends on the type: the job place number for "Environment", the place in line
    // for "QueuePlace", and the door to open for "Door" and the right "Navigation" edge.
    int index = 0;
    // Holds only the links this record lists. The other end need not list them back; the
    // reachability test joins both directions itself.
    std::vector<int> links;
};

// One parsed template. The root and asset handles point into the document, so it has to live as
// long as they are used.
struct RoomTemplate {
    std::string name;
    pugi::xml_document document;
    pugi::xml_node root;
    pugi::xml_node asset;
    std::vector<AuthoredNode> nodes;

    // Returns the matches in file order, or an empty list. The pointers lead into nodes, so they
    // hold only while that vector is left unchanged.
    [[nodiscard]] std::vector<const AuthoredNode*> Of(std::string_view type) const {
        std::vector<const AuthoredNode*> found;
        for (const auto& node : nodes) {
            if (node.type == type) {
                found.push_back(&node);
            }
        }
        return found;
    }
    // Gives the first node that matches both names, or null when there is none; the tests use null
    // to mean that the spot is absent.
    [[nodiscard]] const AuthoredNode* Find(std::string_view type, std::string_view direction) const {
        for (const auto& node : nodes) {
            if (node.type == type && node.direction == direction) {
                return &node;
            }
        }
        return nullptr;
    }
};

// Accepts commas, spaces or a mix: "1, 2,5" gives 1, 2 and 5. Empty text gives an empty list, and
// reading stops at the first word that isn't a number.
std::vector<int> Numbers(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    std::vector<int> numbers;
    for (int n = 0; in >> n;) {
        numbers.push_back(n);
    }
    return numbers;
}

// Each room is held by pointer, so growing and sorting the list moves pointers while the documents
// and the handles into them stay where they are.
std::vector<std::unique_ptr<RoomTemplate>> LoadRoomTemplates() {
    std::vector<std::unique_ptr<RoomTemplate>> rooms;
    for (const auto& entry : fs::directory_iterator(kAssets / "templates" / "rooms")) {
        if (!entry.path().stem().string().starts_with("X_")) {
            continue;  // the room templates are the "X_" files
        }
        auto room = std::make_unique<RoomTemplate>();
        room->name = entry.path().stem().string();
        const auto loaded = room->document.load_file(entry.path().c_str());
        // A file that fails to parse is reported but still added, so the tests that follow see its
        // name and the other templates are loaded as well.
        EXPECT_TRUE(loaded) << room->name << ": " << loaded.description();
        // With pugixml a missing child is a null handle whose attributes read as empty, so a
        // template without these elements fails on the checks and doesn't crash here.
        room->root = room->document.child("Object");
        room->asset = room->root.child("RoomAsset");
        // Searches at any depth, so the records are found wherever the layout sits inside the
        // object.
        for (const auto& found : room->root.select_nodes("descendant::NodeRecord")) {
            const auto record = found.node();
            // A missing id becomes -1 and a missing index becomes 0, while missing text stays
            // empty and then fails to parse as an enum name.
            room->nodes.push_back({.id = record.attribute("id").as_int(-1),
                                   .type = record.attribute("type").value(),
                                   .direction = record.attribute("direction").value(),
                                   .animation = record.attribute("animation").value(),
                                   .index = record.attribute("index").as_int(),
                                   .links = Numbers(record.attribute("linkedNodes").value())});
        }
        rooms.push_back(std::move(room));
    }
    // Directory iteration has no defined order; sorting by name makes the tests visit the rooms,
    // and report on them, in the same order on each run.
    std::ranges::sort(rooms, {}, &RoomTemplate::name);
    return rooms;
}

// GoogleTest builds a new fixture for each test, so the balance and all templates are read afresh
// and no test sees another's changes.
class RoomTemplates : public ::testing::Test {
protected:
    test::SchoolBalance balance{"assets/balance"};
    std::vector<std::unique_ptr<RoomTemplate>> rooms = LoadRoomTemplates();

    // The highest population over levels 0 to 10, both included. Values of 2, 2 and 4 give 4, and
    // a type without any population gives 0. The layout needs this many job places because it
    // serves the type at every level.
    [[nodiscard]] int MaxPopulation(RoomType type) {
        int most = 0;
        for (int level = 0; level <= 10; ++level) {
            most = std::max(most, BuildingBalance::GetValue(balance.Building().Population, type, level));
        }
        return most;
    }
};

TEST_F(RoomTemplates, EveryBuiltTypeHasATemplateAtItsSmallestSizeNamedAfterWhatItHolds) {
    std::set<std::string> expected;
    for (const RoomSizes& sizes : balance.Building().Sizes) {
        // Builds the name from the smallest allowed size and the type: a bank that starts at
        // medium is expected as "X_Medium_Bank".
        const std::string stem = fmt::format("X_{}_{}", EnumName(sizes.MinSize), EnumName(sizes.Type));
        if (sizes.Type == RoomType::Stairs) {
            // Stairs are the exception: they have a separate look per level, so three names with a
            // level suffix are expected and none without.
            for (int level = 1; level <= 3; ++level) {
                expected.insert(fmt::format("{}_lvl{}", stem, level));
            }
        } else {
            expected.insert(stem);
        }
    }
    // Keeps the comparison at the end meaningful: with an empty balance and an empty folder, the
    // two sets would be equal and prove nothing.
    ASSERT_GE(expected.size(), 16u);
    std::set<std::string> shipped;
    for (const auto& room : rooms) {
        shipped.insert(room->name);
        // The object's name tells type, size and level the way the authoring tools read it back.
        std::vector<std::string> parts;
        // Splits at the underscores, so "X_Medium_Bank" gives "X", "Medium" and "Bank", and a
        // level suffix becomes a fourth part.
        std::istringstream in(room->name);
        for (std::string part; std::getline(in, part, '_');) {
            parts.push_back(part);
        }
        // Stops before the parts are indexed below, since a shorter name has no size or type to
        // compare.
        ASSERT_GE(parts.size(), 3u) << room->name;
        EXPECT_EQ(std::string(room->root.attribute("name").value()), room->name);
        EXPECT_EQ(std::string(room->asset.attribute("size").value()), parts[1]) << room->name;
        EXPECT_EQ(std::string(room->asset.attribute("type").value()), parts[2]) << room->name;
        // A name without a suffix means level 1. Otherwise the three letters "lvl" are cut off, so
        // "lvl2" gives 2.
        const int level = parts.size() == 3 ? 1 : std::stoi(parts[3].substr(3));
        EXPECT_EQ(room->asset.attribute("level").as_int(), level) << room->name;
    }
    // Comparing whole sets catches both directions: a built type without a template, and a
    // template that no built type asks for.
    EXPECT_EQ(shipped, expected);
}

TEST_F(RoomTemplates, PartsAreWiredByNameAndDrawnFromTheArt) {
    // Holds file names without folder or extension, because that is how a sprite attribute names
    // its picture.
    std::set<std::string> art;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "art")) {
        if (entry.path().extension() == ".svg") {
            art.insert(entry.path().stem().string());
        }
    }
    for (const auto& room : rooms) {
        SCOPED_TRACE(room->name);
        std::set<std::string> objects;
        std::vector<std::string> references;
        std::set<std::string> sprites;
        // Includes the root itself, since its name can be referenced and its own attributes can
        // hold references.
        for (const auto& found : room->root.select_nodes("descendant-or-self::*")) {
            const auto element = found.node();
            if (std::string_view(element.name()) == "Object") {
                objects.insert(element.attribute("name").value());
            }
            for (const auto& attribute : element.attributes()) {
                if (std::string_view(attribute.name()) == "color") {
                    continue;  // "#RRGGBBAA", not a reference
                }
                // One attribute may list several objects: "#A #B" gives the two references A and
                // B. A lone "#" is skipped.
                std::istringstream words(attribute.value());
                for (std::string word; words >> word;) {
                    if (word.starts_with('#') && word.size() > 1) {
                        references.push_back(word.substr(1));
                    }
                }
            }
            if (const auto sprite = element.attribute("sprite")) {
                sprites.insert(sprite.value());
            }
        }
        // Checked only after the whole tree has been walked, because a reference may come earlier
        // in the file than the object it names.
        for (const auto& reference : references) {
            EXPECT_TRUE(objects.contains(reference)) << "#" << reference << " names no object";
        }
        for (const auto& sprite : sprites) {
            EXPECT_TRUE(art.contains(sprite)) << sprite << " has no picture";
        }
        for (const char* field : {"roomObj", "hallObj", "touchTargets", "gui", "Doors", "BubbleAnchors"}) {
            EXPECT_FALSE(std::string_view(room->asset.attribute(field).value()).empty()) << field;
        }
        // The touch target sits on the rooms' layer, named, and its box covers the room's storey.
        const auto target = room->root.find_child_by_attribute("Object", "name", "TouchTarget");
        // The lookup sees direct children only, so the touch target must stand right under the
        // root; nested deeper, it would count as missing.
        EXPECT_EQ(std::string(target.attribute("layer").value()), "ROOMS_LAYER");
        EXPECT_TRUE(target.child("BoxCollider") && target.child("TouchTarget"));
        EXPECT_STREQ(room->root.find_child_by_attribute("Object", "name", "ProgressAnchor")
                         .child("BubbleAnchor")
                         .attribute("anchorType")
                         .value(),
                     "Progress");
        // A room tells its purpose by its props: three or more in the interior.
        const auto interior = room->root.find_child_by_attribute("Object", "name", "Room");
        // Only direct children with a sprite count, and lamps don't, so lighting or an empty
        // anchor can't make a bare room pass.
        const auto props = std::ranges::count_if(interior.children("Object"), [](const pugi::xml_node& object) {
            const std::string_view name = object.attribute("name").value();
            return !name.starts_with("Lamp") && object.child("SpriteRenderer");
        });
        EXPECT_GE(props, 3);

        const auto type = EnumParse<RoomType>(room->asset.attribute("type").value());
        ASSERT_TRUE(type.has_value());
        // May be null for a type without a purpose; such a room counts as one that trains nothing.
        const RoomPurpose* purpose = balance.Building().GetPurpose(*type);
        const bool trains = purpose != nullptr && purpose->Trains != UnitParam::None;
        const auto teacher = room->root.find_child_by_attribute("Object", "name", "Teacher").child("TeacherView");
        // Checked both ways: a training room must have its teacher, and any other room must not
        // have one.
        EXPECT_EQ(static_cast<bool>(teacher), trains);
        if (trains) {
            EXPECT_EQ(std::string(room->asset.attribute("roomStaff").value()), "#Teacher");
            // The teacher has to teach the very parameter the balance trains in this room,
            // otherwise the look and the rules would disagree.
            EXPECT_EQ(std::string(teacher.attribute("paramToTeach").value()), EnumName(purpose->Trains));
        }
    }
}

TEST_F(RoomTemplates, NodeLayoutsGiveEveryPlaceASpotAUnitCanReach) {
    for (const auto& room : rooms) {
        SCOPED_TRACE(room->name);
        const auto type = *EnumParse<RoomType>(room->asset.attribute("type").value());
        std::map<int, const AuthoredNode*> byId;
        for (const auto& node : room->nodes) {
            // An insertion that finds the id already taken returns false, so a repeated id is
            // reported while the first node keeps its entry.
            EXPECT_TRUE(byId.emplace(node.id, &node).second) << "id " << node.id << " twice";
            EXPECT_TRUE(EnumParse<RoomObjectType>(node.type).has_value()) << node.type;
            EXPECT_TRUE(EnumParse<Direction>(node.direction).has_value()) << node.direction;
        }
        for (const auto& node : room->nodes) {
            // The set drops repeats: links 1, 2, 2 leave two distinct values against three listed.
            const std::set<int> distinct(node.links.begin(), node.links.end());
            EXPECT_EQ(distinct.size(), node.links.size()) << "node " << node.id << " lists a link twice";
            for (int link : node.links) {
                EXPECT_NE(link, node.id);
                EXPECT_TRUE(byId.contains(link)) << "node " << node.id << " links to missing " << link;
            }
        }

        // Links join both ways: every spot is reached from the front spot.
        std::map<int, std::set<int>> joined;
        // Enters each link at both ends, so a link listed by just one of two spots still joins
        // them in the search below.
        for (const auto& node : room->nodes) {
            for (int link : node.links) {
                joined[node.id].insert(link);
                joined[link].insert(node.id);
            }
        }
        // Exactly one, and asserted, because the search starts from the first entry of this list.
        ASSERT_EQ(room->Of("FrontFace").size(), 1u);
        std::set<int> reached{room->Of("FrontFace")[0]->id};
        // Breadth-first search. A spot is queued only when it is reached for the first time, so
        // loops in the layout can't keep it running. With links 0-1 and 1-2, starting at 0 reaches
        // 0, then 1, then 2.
        for (std::queue<int> open({*reached.begin()}); !open.empty(); open.pop()) {
            for (int next : joined[open.front()]) {
                if (reached.insert(next).second) {
                    open.push(next);
                }
            }
        }
        // The counts can be compared directly only because ids are unique and links lead to
        // existing nodes, which the loops above have checked.
        EXPECT_EQ(reached.size(), room->nodes.size()) << "some spot cannot be walked to";

        for (const char* side : {"Left", "Right"}) {
            EXPECT_NE(room->Find("Navigation", side), nullptr) << side;
        }
        // An equality, not an implication: stairs need the edges up and down, and no other type
        // may have them.
        EXPECT_EQ(room->Find("Navigation", "Up") != nullptr, type == RoomType::Stairs);
        EXPECT_EQ(room->Find("Navigation", "Down") != nullptr, type == RoomType::Stairs);
        EXPECT_NE(room->Find("Door", "Up"), nullptr) << "no fall-back spot";

        // One place for every job place number a level of the type can have, each with a clip to play there.
        std::vector<int> jobs;
        for (const auto* node : room->Of("Environment")) {
            jobs.push_back(node->index);
            EXPECT_NE(node->animation, "None") << "job place " << node->index;
        }
        std::ranges::sort(jobs);
        // For a population of 3 the wanted numbers are 0, 1 and 2. A gap, a repeat such as 0, 0,
        // 2, or a surplus place makes the sorted lists differ, and a population of 0 allows no job
        // place.
        std::vector<int> wanted(MaxPopulation(type));
        std::iota(wanted.begin(), wanted.end(), 0);
        EXPECT_EQ(jobs, wanted);

        std::vector<int> queue;
        for (const auto* node : room->Of("QueuePlace")) {
            queue.push_back(node->index);
        }
        std::ranges::sort(queue);
        // Stays empty for types without a queue, so a queue place in such a room fails the
        // comparison just as a missing one fails it in a room with a queue.
        std::vector<int> places;
        if (std::ranges::find(BuildingBalance::RoomsWithQueues, type) != BuildingBalance::RoomsWithQueues.end()) {
            places = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        }
        EXPECT_EQ(queue, places);

        // Units appear, arrive and leave the screen at the entrance, so the spots for this are
        // required there; spawn and off-screen spots are forbidden in all other rooms.
        if (type == RoomType::Entrance) {
            EXPECT_EQ(room->Of("UnitSpawn").size(), 1u);
            EXPECT_NE(room->Find("Door", "Right"), nullptr) << "nowhere to arrive";
            EXPECT_GE(room->Of("Free").size(), 3u);
            EXPECT_FALSE(room->Of("OutOfScreen").empty());
            EXPECT_FALSE(room->Of("AssaultSpawn").empty());
            EXPECT_FALSE(room->Of("AssaultSpot").empty());
        } else {
            EXPECT_TRUE(room->Of("UnitSpawn").empty() && room->Of("OutOfScreen").empty());
        }
    }
}

TEST_F(RoomTemplates, DoorsOpenForTheNodesThatAddressThem) {
    for (const auto& room : rooms) {
        SCOPED_TRACE(room->name);
        std::map<std::string, int> doorIndex;  // door object -> index
        // The path starts at the document's top, but each template has a document of its own, so
        // only this room's doors are found.
        for (const auto& found : room->root.select_nodes("//Object[DoorView]")) {
            const auto object = found.node();
            const auto door = object.child("DoorView");
            EXPECT_EQ(std::string(door.attribute("transform").value()),
                      std::string("#") + object.attribute("name").value())
                << "a door moves its own object";
            // A door without an index is stored as -1, which then can't match a node that
            // addresses a door from 0 upwards.
            doorIndex[object.attribute("name").value()] = door.attribute("index").as_int(-1);
        }
        std::set<int> listed;  // indices of the doors the asset lists
        std::istringstream doors(room->asset.attribute("Doors").value());
        for (std::string word; doors >> word;) {
            // Asserted before the lookup below, as the map's index operator would quietly add an
            // unknown name with index 0.
            ASSERT_TRUE(doorIndex.contains(word.substr(1))) << word << " is no door";
            listed.insert(doorIndex[word.substr(1)]);
        }
        // Being a set, listed merges doors that share an index. Three leaves with indices 0, 1 and
        // 1 make two doors, while any other number of door objects must come down to one.
        EXPECT_EQ(listed.size(), doorIndex.size() == 3 ? 2u : 1u) << "the entrance's leaves open together";

        // The door to the right neighbour is the one the right edge addresses.
        const auto* right = room->Find("Navigation", "Right");
        ASSERT_NE(right, nullptr);
        EXPECT_TRUE(listed.contains(right->index)) << "the right edge opens no door";

        // Nodes that open doors (the right edge, and door spots walked in a row) use indices of their own, and two
        // door spots walked in a row open the same door.
        std::map<int, const AuthoredNode*> byId;
        for (const auto& node : room->nodes) {
            byId[node.id] = &node;
        }
        // Collects the indices of door spots linked to each other. A door spot whose index is not
        // in here counts as a lone one below.
        std::set<int> doorSpotIndices;
        for (const auto& node : room->nodes) {
            for (int link : node.links) {
                const AuthoredNode* other = byId[link];
                if (node.type == "Door" && other->type == "Door") {
                    // Walking from one spot to the other passes a single door, so both must name
                    // the same index, and it must be a door the asset lists.
                    EXPECT_EQ(node.index, other->index) << "door spots " << node.id << " and " << link;
                    doorSpotIndices.insert(node.index);
                    EXPECT_TRUE(listed.contains(node.index)) << "door spots " << node.id << " open no door";
                }
            }
        }
        EXPECT_FALSE(doorSpotIndices.contains(right->index)) << "the right edge would open another door too";
        for (const auto* door : room->Of("Door")) {
            // Spots of a walked pair were compared with the right edge just above; this covers the
            // rest. With the right edge on 0, a lone spot must use some other index.
            if (!doorSpotIndices.contains(door->index)) {
                EXPECT_NE(door->index, right->index) << "a lone door spot shares the right edge's door";
            }
        }
    }
}

// The shipped looks as the game reads them at start: the catalogue lists every one, each builds without a loader
// report, and the room presets find every type's look with its parts wired and its node layout read.
TEST_F(RoomTemplates, TheCatalogueHandsEveryLookToTheRoomPresetsWired) {
    // Has to come before the templates are checked and built, since they refer to these layers by
    // name.
    DefineSceneLayers();  // the looks' touch targets stand on the school's touch layers
    World world;
    TemplateLibrary templates{(kAssets / "templates").string()};
    EXPECT_EQ(templates.CheckAll(world), std::vector<std::string>());
    // Capturing starts after the separate check of all templates, so the log covers the
    // installation, the reading of the presets and the lookups that follow.
    test::LogCapture log;
    // Prefabs is given the addresses of this test's own world and library, which is why it is
    // reset at the end, while both still exist.
    Prefabs::Install(&world, &templates);
    Prefabs::Init((kAssets / "catalogue").string());
    auto resources = std::make_unique<GameResources>();
    // Reads through Prefabs, so the library must be installed and the catalogue initialised by
    // now.
    resources->roomPresets.ReadTemplates();
    resources->roomPresets.FixNullPrefabs();

    std::set<std::string> listed;
    for (const std::string& name : Prefabs::LoadAllPrefabNames("RoomAsset")) {
        // Drops any folder in front, so that "rooms/X_Medium_Bank" would compare as
        // "X_Medium_Bank", the form the template names have.
        listed.insert(fs::path(name).filename().string());
    }
    std::set<std::string> shipped;
    for (const auto& room : rooms) {
        shipped.insert(room->name);
    }
    EXPECT_EQ(listed, shipped);

    for (const auto& room : rooms) {
        SCOPED_TRACE(room->name);
        const auto type = *EnumParse<RoomType>(room->asset.attribute("type").value());
        const auto size = *EnumParse<RoomSize>(room->asset.attribute("size").value());
        const auto level = static_cast<uint8_t>(room->asset.attribute("level").as_int());
        const auto preset = resources->roomPresets.GetRoomPreset(type);
        ASSERT_NE(preset, nullptr);
        const RoomAsset* asset = preset->GetAsset(size, level);
        ASSERT_NE(asset, nullptr);
        // The node's name proves that the lookup by size and level found this very template and
        // not another look of the same type.
        EXPECT_EQ(asset->GetNode().Name(), room->name);
        EXPECT_TRUE(asset->RoomObj() && asset->Gui());
        EXPECT_EQ(asset->TouchTargets().size(), 1u);
        EXPECT_FALSE(asset->Doors.empty());
        for (const auto& door : asset->Doors) {
            EXPECT_NE(door.Get(), nullptr);
        }
        ASSERT_EQ(asset->BubbleAnchors.size(), 1u);
        EXPECT_NE(asset->BubbleAnchors[0].Get(), nullptr);
        // Taken from the template's own attribute and not from the balance: what is tested here is
        // that the written reference became a real object.
        const bool trains = !std::string_view(room->asset.attribute("roomStaff").value()).empty();
        EXPECT_EQ(asset->RoomStaff() != nullptr, trains);
        // The layout the rooms of this size walk holds every authored spot, links and all.
        const auto nodes = preset->GetNodes(size, level, true);
        ASSERT_NE(nodes, nullptr);
        // Also catches a layout that was not read, because the preset answers with an empty one in
        // that case instead of null.
        EXPECT_EQ(nodes->Nodes().size(), room->nodes.size());
    }
    // Loader errors are only logged, so they are counted here; on failure the message shows every
    // captured line.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << fmt::format("{}", fmt::join(log.Lines(), "\n"));
    Prefabs::Reset();
}

}  // namespace
}  // namespace vh
