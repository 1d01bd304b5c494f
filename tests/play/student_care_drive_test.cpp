// A player's round of looking after the students, by taps alone in a small window: a student opened from the
// students list puts on the pieces of its next rank and is raised to it, a chest from the backpack is opened, the
// day's reward is collected from the calendar, and a student is sent on a mission and brought back with its pay.
// Only what a new school cannot show yet is set up on the models first: a student strong enough for its first set,
// the set's pieces and a chest in the backpack, and a missions room.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/mission_status.h"
#include "school_screens/unit_window/unit_info_ui.h"
#include "support/game/drive_player.h"
#include "support/game/drive_run.h"
#include "support/game/drive_session.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;
using test::Centre;
using test::LabelEndingWith;
using test::Shows;

constexpr int kLostCat = 1;  // the one-student mission

/// The texts of the visible labels whose path holds `part`.
std::vector<std::string> TextsUnder(const json& look, const std::string& part) {
    std::vector<std::string> texts;
    for (const json& label : look["labels"]) {
        if (label["path"].get<std::string>().find(part) != std::string::npos) {
            texts.push_back(label["text"]);
        }
    }
    return texts;
}

/// The controls a tap reaches whose path holds `part`, left to right.
std::vector<json> ButtonsUnder(const json& look, const std::string& part) {
    std::vector<json> found;
    for (const json& button : look["buttons"]) {
        if (button["path"].get<std::string>().find(part) != std::string::npos) {
            found.push_back(button);
        }
    }
    std::ranges::sort(found, {}, [](const json& b) { return b["rect"][0].get<float>(); });
    return found;
}

/// The text of the label whose path ends so; a failure and an empty text when none shows.
std::string TextOf(const json& look, const std::string& end) {
    const json* label = LabelEndingWith(look, end);
    EXPECT_NE(label, nullptr) << end << " among " << look["labels"];
    return label != nullptr ? (*label)["text"].get<std::string>() : std::string();
}

/// What the school is given before play: its first student strong enough for its first set, the set's pieces (a
/// stack of three of the first: one is put on, two stay) and a chest in the backpack, and a missions room.
struct CareSchool {
    std::shared_ptr<MetaUnitModel> student;
    int setSize = 0;
    int firstPiece = 0;
};

/// Daily chests hold coins, food and gear; silver ones also a hero's shards.
constexpr int kDailyChest = 1;
constexpr int kSilverChest = 2;

void PrepareCareSchool(CareSchool& school, int chest = kDailyChest) {
    const auto meta = Models::Get<MetaModel>();
    const auto data = Models::Get<GameData>();
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(data, nullptr);
    school.student = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().All().front());
    ASSERT_NE(school.student, nullptr);
    school.student->Params[UnitParam::FighterSkill] = 30.0f;
    const auto items = meta->Get<ItemsComponent>();
    ASSERT_NE(items, nullptr);
    const auto pieces = items->GetEquipNeededForNextUnitRank(*school.student);
    ASSERT_TRUE(pieces && !pieces->empty());
    school.setSize = static_cast<int>(pieces->size());
    for (const EquipItemConfig* piece : *pieces) {
        ItemData item = piece->ToItem();
        item.Count = piece == pieces->front() ? 3 : 1;
        data->AddItem(item, true);
    }
    school.firstPiece = pieces->front()->Id();
    ItemData box(ItemType::Box, chest);
    box.SetValueInt(1);
    data->AddItem(box, false);

    BuildingModel& building = meta->Building();
    building.DestroyRoom(0, 6, true);
    ASSERT_NE(building.BuildRoom(RoomType::Missions, 0, 6, RoomSize::Medium, 1, false), nullptr);
}

class StudentCare : public ::testing::Test, protected test::DrivePlayer {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Running());
        Attach([this](const std::string& command) { return game.Send(command); }, 0.4);
        CloseNotices(Look(2));
        meta = Models::Get<MetaModel>();
        data = Models::Get<GameData>();
        CareSchool school;
        ASSERT_NO_FATAL_FAILURE(PrepareCareSchool(school));
        student = school.student;
        setSize = school.setSize;
        firstPiece = school.firstPiece;
        Look(0.5);
    }

    [[nodiscard]] int InInventory(int id) const {
        int count = 0;
        for (const ItemData& item : data->Items()) {
            count += item.Type == ItemType::Equip && item.Id == id && item.OwnerUnit == 0 ? item.Count : 0;
        }
        return count;
    }
    [[nodiscard]] int Chests() const {
        int count = 0;
        for (const ItemData& item : data->Items()) {
            count += item.Type == ItemType::Box ? item.Count : 0;
        }
        return count;
    }
    MissionStatus& Mission(int id) {
        const auto found = std::ranges::find(data->Missions, id, &MissionStatus::Id);
        EXPECT_NE(found, data->Missions.end());
        return *found;
    }
    /// Drags the unit window's rows up a little at a time until a control whose path holds `part` shows.
    json ScrollTo(json look, const std::string& part) {
        for (int i = 0; i < 8 && ButtonsUnder(look, part).empty(); ++i) {
            const json* rows = LabelEndingWith(look, "Rows/Power/Value");
            const json& any = rows != nullptr ? *rows : look["labels"][0];
            const float x = any["rect"][0].get<float>();
            const float y = 300.0f;
            game.Send("down " + test::At(x, y));
            for (int step = 1; step <= 6; ++step) {
                game.Send("move " + test::At(x, y - 25.0f * static_cast<float>(step)));
            }
            game.Send("up");
            look = Look(0.6);
        }
        EXPECT_FALSE(ButtonsUnder(look, part).empty()) << part << " among " << look["buttons"];
        return look;
    }
    /// The coins the HUD's counter shows.
    static int SoftShown(const json& look) {
        std::string digits;
        for (const char c : TextOf(look, "Currencies/Soft/SoftValue")) {
            digits += c >= '0' && c <= '9' ? std::string(1, c) : std::string();
        }
        return digits.empty() ? -1 : std::stoi(digits);
    }
    /// A tap on the room, then its information button when the tap brought its popup.
    json OpenRoomWindow(const json& rect) {
        json look = Tap(Centre(rect), 0.5);
        if (!Shows(look, "RoomInfoUI")) {
            look = TapButton(look, "Options/Info", 0.6);
        }
        EXPECT_TRUE(Shows(look, "RoomInfoUI")) << look["screens"];
        return look;
    }
    /// The students list from the HUD, then the card of the student: the window opens on them.
    json OpenStudent() {
        json look = TapButton(Look(), "UnitsButton");
        EXPECT_TRUE(Shows(look, "UnitsListUI")) << look["screens"];
        for (const json& card : look["buttons"]) {
            if (!card["path"].get<std::string>().ends_with(" card")) {
                continue;
            }
            look = Tap(Centre(card["rect"]));
            const UnitInfoUI* window = GameGUI::Get<UnitInfoUI>();
            if (window != nullptr && window->IsOpened() && window->Unit() == student.get()) {
                return look;
            }
            look = TapButton(look, "UnitInfoUI/Window/Close");
        }
        ADD_FAILURE() << "no card opens " << student->Name() << " in " << look["buttons"];
        return look;
    }

    test::DriveFolder folder;
    test::DrivenGame game{folder.Data().string(), "en", 7, {640, 360}};
    std::shared_ptr<MetaModel> meta;
    std::shared_ptr<GameData> data;
    std::shared_ptr<MetaUnitModel> student;
    int setSize = 0;
    int firstPiece = 0;
};

TEST_F(StudentCare, ARankEarnedAChestOpenedTheDayCollectedAndAMissionRunByTapsAlone) {
    // The student's window shows one slot a piece; a tap on each puts it on, and its gains rise over the window.
    json look = ScrollTo(OpenStudent(), "Rows/Rank/Cells/");
    const std::string rankBefore = TextOf(look, "Rows/Rank/RankName");
    EXPECT_FALSE(test::ButtonEndingWith(look, "Rows/Rank/IncreaseRank")) << "nothing is worn yet";
    for (int slot = 0; slot < setSize; ++slot) {
        const std::vector<json> cells = ButtonsUnder(look, "Rows/Rank/Cells/");
        ASSERT_EQ(static_cast<int>(cells.size()), setSize) << look["buttons"];
        look = Tap(Centre(cells[static_cast<std::size_t>(slot)]["rect"]), 0.1);
        EXPECT_FALSE(TextsUnder(look, "NotificationBubbles/").empty()) << "slot " << slot << ": the gains show at once";
        look = Look(2);
    }
    EXPECT_EQ(InInventory(firstPiece), 2) << "two of the stack stay in the backpack";

    // The whole set worn, the rank button comes; the new rank takes the set, and its gains follow a second later.
    look = TapButton(ScrollTo(look, "Rows/Rank/IncreaseRank"), "Rows/Rank/IncreaseRank", 0.3);
    EXPECT_TRUE(TextsUnder(look, "NotificationBubbles/").empty()) << "a new rank's gains wait a second";
    EXPECT_NE(TextOf(look, "Rows/Rank/RankName"), rankBefore);
    EXPECT_FALSE(test::ButtonEndingWith(look, "Rows/Rank/IncreaseRank"));
    look = Look(1);
    EXPECT_FALSE(TextsUnder(look, "NotificationBubbles/").empty());
    look = TapButton(Look(2), "UnitInfoUI/Window/Close");
    look = TapButton(look, "UnitsListUI/Window/Close");
    EXPECT_FALSE(Shows(look, "UnitsListUI")) << look["screens"];

    // The backpack opens on its chest; its button opens it, the reveal plays out and is closed.
    look = TapButton(look, "InventoryButton");
    ASSERT_TRUE(Shows(look, "InventoryUI")) << look["screens"];
    EXPECT_EQ(TextOf(look, "Stats/ItemName"), "Daily Chest");
    look = TapButton(look, "Stats/Action", 5);
    ASSERT_TRUE(Shows(look, "BoxOpeningUI")) << look["screens"];
    EXPECT_FALSE(test::ButtonEndingWith(look, "OneMore")) << "that was the last chest";
    EXPECT_EQ(Chests(), 0);
    look = TapButton(look, "BoxOpeningUI/Window/Close", 1);
    EXPECT_FALSE(Shows(look, "BoxOpeningUI")) << look["screens"];
    look = TapButton(look, "InventoryUI/Window/Close");
    EXPECT_FALSE(Shows(look, "InventoryUI")) << look["screens"];

    // The first day's reward waits a few minutes after the start; then the calendar offers it, once.
    game.Send("away 900");
    look = TapButton(Look(1.5), "DailyRewardButton", 0.6);  // past the loading screen that time away brings
    ASSERT_TRUE(Shows(look, "DailyRewardUI")) << look["screens"];
    const int softBeforeDay = SoftShown(look);
    look = TapButton(look, "Day1/Collect", 1);
    EXPECT_FALSE(test::ButtonEndingWith(look, "Day1/Collect")) << "collected once";
    look = CloseNotices(look);
    if (Shows(look, "DailyRewardUI")) {
        look = TapButton(look, "DailyRewardUI/Window/Close", 0.6);
    }
    look = Look(2);  // the counter counts up
    EXPECT_EQ(SoftShown(look), softBeforeDay + 150) << "day 1 pays 150 coins";

    // The missions room's window: the one-student card turned, a student picked and sent, then brought back.
    json room;
    for (const json& shown : look["rooms"]) {
        room = shown["type"] == "Missions" ? shown["rect"] : room;
    }
    ASSERT_FALSE(room.is_null()) << look["rooms"];
    look = OpenRoomWindow(room);
    look = TapButton(look, "Mission 1", 0.6);
    const std::vector<json> places = ButtonsUnder(look, "Mission 1/Content/MissionBack/MissionTeam/MissionTeamRow/");
    ASSERT_FALSE(places.empty()) << look["buttons"];
    look = Tap(Centre(places.front()["rect"]), 0.4);
    ASSERT_TRUE(Shows(look, "UnitSelectionListUI")) << look["screens"];
    const std::vector<json> cards = ButtonsUnder(look, "UnitSelectionListUI/");
    ASSERT_FALSE(cards.empty());
    look = Tap(Centre(cards.front()["rect"]), 0.4);
    EXPECT_FALSE(Shows(look, "UnitSelectionListUI"));
    look = TapButton(look, "Mission 1/MissionActionButton", 0.6);
    EXPECT_FALSE(Shows(look, "RoomInfoUI")) << "the window closes once the team is off";
    const MissionStatus& mission = Mission(kLostCat);
    ASSERT_EQ(mission.State, MissionState::InProgress);

    game.Send("away " + std::to_string(static_cast<int>(mission.Config->Duration) + 10));
    Look(1.5);
    look = OpenRoomWindow(room);
    const std::vector<std::string> card = TextsUnder(look, "Mission 1/");
    EXPECT_NE(std::ranges::find(card, Localization::Localized("complete")), card.end()) << look["labels"];
    const int softBeforeMission = SoftShown(look);
    look = TapButton(look, "Mission 1/MissionActionButton", 0.6);
    EXPECT_EQ(mission.State, MissionState::Completed);
    look = CloseNotices(look);
    if (Shows(look, "RoomInfoUI")) {
        look = TapButton(look, "RoomInfoUI/Window/Close", 0.6);
    }
    EXPECT_EQ(SoftShown(Look(2)), softBeforeMission + 150) << "the lost cat pays 150 coins";
}

/// Each screen of a student's care at both screen shapes and in both languages: opened by taps on a saved school,
/// every text of it fits. With VH_CARE_SHOTS=DIR each is also drawn to DIR/<screen>_<lang>_<size>.png.
class StudentScreensLook : public ::testing::TestWithParam<std::tuple<const char*, const char*>>,
                           protected test::DrivePlayer {
protected:
    /// Every label of the screen fits; the shot is taken when asked for.
    void Check(const json& look, const std::string& screen, const std::string& name) {
        EXPECT_TRUE(Shows(look, screen)) << name << ": " << look["screens"];
        for (const json& label : look["labels"]) {
            if (label["path"].get<std::string>().find(screen) != std::string::npos) {
                EXPECT_FALSE(label["overflow"].get<bool>()) << name << ": " << label;
            }
        }
        if (const char* shots = std::getenv("VH_CARE_SHOTS")) {
            const auto [lang, size] = GetParam();
            send(fmt::format("shot {}/{}_{}_{}.png", shots, name, lang, size));
        }
    }

    std::function<json(const std::string&)> send;
};

TEST_P(StudentScreensLook, EveryScreenOfAStudentsCareFitsItsTexts) {
    const auto [lang, size] = GetParam();
    const std::string arguments = fmt::format("--switch SKIP_TUTORIAL --lang {} --size {}", lang, size);
    test::DriveFolder folder;
    {
        // A new game's welcome first: the congratulations on each starting student.
        test::DriveSession first(folder, arguments);
        ASSERT_TRUE(first.Running());
        send = [&first](const std::string& command) { return first.Send(command); };
        Attach(send, 1);
        const json look = Look(2);
        ASSERT_TRUE(Shows(look, "CongratulationsUI")) << look["screens"];
        Check(Look(1), "CongratulationsUI", "congratulations_new_unit");
        ASSERT_EQ(first.Finish(), 0);
    }
    {
        test::DrivenGame game{folder.Data().string(), lang, 7};
        ASSERT_TRUE(game.Running());
        Attach([&game](const std::string& command) { return game.Send(command); }, 0.4);
        CloseNotices(Look(2));
        CareSchool school;
        ASSERT_NO_FATAL_FAILURE(PrepareCareSchool(school, kSilverChest));  // its reveal shows a shards cell too
        Look(0.5);
        game.Quit();
    }
    // The samples stand for the congratulations that later play brings: a school level, a campaign location, a
    // student's star, shards alone and shards that bring a student.
    test::DriveSession session(folder, arguments + " --sample-screens");
    ASSERT_TRUE(session.Running());
    send = [&session](const std::string& command) { return session.Send(command); };
    Attach(send, 0.6);
    json look = CloseNotices(Look(2));
    struct Congratulation {
        const char* sample;
        const char* name;
        double seconds;  // until what plays has ended: the story types, the bar fills, the student comes
    };
    for (const Congratulation& shown :
         {Congratulation{"CongratulationsNewLevelUI", "congratulations_new_level", 1},
          Congratulation{"CongratulationsNewLocationUI", "congratulations_new_location", 9},
          Congratulation{"CongratulationsNewUnitUI", "congratulations_unit_upgrade", 2},
          Congratulation{"CongratulationsUnitShardsUI", "congratulations_shards", 2},
          Congratulation{"CongratulationsShardsAndNewUnit", "congratulations_shards_then_unit", 4}}) {
        ASSERT_EQ(send(std::string("open ") + shown.sample)["ok"], true) << shown.sample;
        Check(Look(shown.seconds), "CongratulationsUI", shown.name);
        look = CloseNotices(Look());
        ASSERT_FALSE(Shows(look, "CongratulationsUI")) << shown.name;
    }

    look = TapButton(look, "UnitsButton");
    Check(look, "UnitsListUI", "units_list");
    const std::optional<json> card = test::FindEndingWith(look["buttons"], " card");
    ASSERT_TRUE(card) << look["buttons"];
    look = Tap(Centre((*card)["rect"]), 1);
    Check(look, "UnitInfoUI", "unit_window");
    look = TapButton(look, "UnitInfoUI/Window/Close");
    look = TapButton(look, "UnitsListUI/Window/Close");

    look = TapButton(look, "InventoryButton");
    Check(look, "InventoryUI", "inventory");
    const std::vector<json> cells = ButtonsUnder(look, "InventoryUI/");
    const auto piece = std::ranges::find_if(
        cells, [](const json& b) { return b["path"].get<std::string>().find("Cell") != std::string::npos; });
    ASSERT_NE(piece, cells.end()) << look["buttons"];
    look = Tap(Centre((*std::next(piece))["rect"]));
    look = TapButton(look, "Stats/Action", 1);
    Check(look, "ItemInfoUI", "item_window");
    look = TapButton(look, "ItemInfoUI/Window/Close");
    look = Tap(Centre((*piece)["rect"]));
    look = TapButton(look, "Stats/Action", 1.2);
    Check(look, "BoxOpeningUI", "box_opening");
    look = Look(4);
    Check(look, "BoxOpeningUI", "box_rewards");
    look = TapButton(look, "BoxOpeningUI/Window/Close", 1);
    look = TapButton(look, "InventoryUI/Window/Close", 1.5);
    // The chest's hero shards are told once the backpack closes: the shards of a student not yet in the school.
    Check(look, "CongratulationsUI", "congratulations_chest_shards");
    look = CloseNotices(look);

    send("away 900");
    look = TapButton(Look(1.5), "DailyRewardButton", 1);
    Check(look, "DailyRewardUI", "calendar");
    look = TapButton(look, "DailyRewardUI/Window/Close");

    json room;
    for (const json& shown : look["rooms"]) {
        room = shown["type"] == "Missions" ? shown["rect"] : room;
    }
    ASSERT_FALSE(room.is_null()) << look["rooms"];
    look = Tap(Centre(room), 0.5);
    if (!Shows(look, "RoomInfoUI")) {
        look = TapButton(look, "Options/Info", 1);
    }
    Check(look, "RoomInfoUI", "missions");
    look = TapButton(look, "Mission 1", 0.6);
    Check(look, "RoomInfoUI", "mission_team");
    const std::vector<json> places = ButtonsUnder(look, "Mission 1/Content/MissionBack/MissionTeam/MissionTeamRow/");
    ASSERT_FALSE(places.empty()) << look["buttons"];
    look = Tap(Centre(places.front()["rect"]), 1);
    Check(look, "UnitSelectionListUI", "unit_picker");
    EXPECT_EQ(session.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, StudentScreensLook,
                         ::testing::Combine(::testing::Values("en", "ru"), ::testing::Values("1280x720", "2400x1080")));

}  // namespace
}  // namespace vh
