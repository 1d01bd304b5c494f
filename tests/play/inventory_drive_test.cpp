// The inventory and the box reveal reached by taps alone: the HUD's button opens the backpack with its boxes first,
// the details' button opens the selected box, and the reveal offers one more only once its rewards are in.
#include <gtest/gtest.h>

#include <string>

#include <filesystem>
#include <memory>

#include "balance/data/game_balance.h"
#include "balance/import/values_importer.h"
#include "balance/import/workbook.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

using test::FindEndingWith;
using test::TapAt;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

/// A school started in the folder, then given two daily chests and one cap in its backpack.
void WriteBackpack(const test::DriveFolder& folder) {
    const auto first = folder.Run("step 1\n", kArguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    json prefs = folder.Prefs();
    MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(prefs.value("meta", ""));
    // The shipped item rows, so that the data takes the items as the game would.
    GameBalance balance;
    balance._items = std::make_shared<ItemsBalance>();
    ValuesImporter::Import(*balance._items, SheetReader::ReadFolder(std::filesystem::path(VH_SOURCE_DIR) /
                                                                    "assets/balance/ItemsBalance"));
    balance.SetAsCurrent();
    GameData data;
    int position = 0;
    ASSERT_TRUE(data.Deserialize(snapshot.Data, position));
    ItemData chest(ItemType::Box, 1);
    chest.SetValueInt(1);  // found at school level 1
    chest.Count = 2;
    data.AddItem(chest, true);
    data.AddItem(ItemData(ItemType::Equip, 1), true);
    snapshot.Data = data.Serialize();
    prefs["meta"] = snapshot.ToJson();
    folder.WritePrefs(prefs);
    GameBalance::ClearCurrent();
}

json ButtonOrFail(const json& look, const std::string& pathEnd) {
    const auto found = FindEndingWith(look["buttons"], pathEnd);
    EXPECT_TRUE(found) << pathEnd << " in " << look["buttons"];
    return found ? (*found)["rect"] : json::array({0, 0, 0, 0});
}

TEST(InventoryDrive, TheHudOpensTheBackpackAndItsButtonOpensTheSelectedChest) {
    test::DriveFolder folder;
    WriteBackpack(folder);

    const auto hud = folder.Run("step 2\nlook\n", kArguments);
    ASSERT_EQ(hud.exitCode, 0) << hud.err;
    const json inventoryButton = ButtonOrFail(hud.LastLook(), "InventoryButton");

    const auto opened = folder.Run("step 2\n" + TapAt(inventoryButton) + "step 0.5\nlook\n", kArguments);
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    const json backpack = opened.LastLook();
    EXPECT_EQ(backpack["screens"], json::array({"MetaHUD", "ScreenBubblesContainer", "InventoryUI"}));
    const auto name = FindEndingWith(backpack["labels"], "Stats/ItemName");
    ASSERT_TRUE(name) << backpack["labels"];
    EXPECT_EQ((*name)["text"], "Daily Chest") << "the chest stands first and is selected";
    const auto count = FindEndingWith(backpack["labels"], "Stats/ItemQuantity");
    ASSERT_TRUE(count);
    EXPECT_EQ((*count)["text"], "Quantity: 2");
    for (const json& label : backpack["labels"]) {
        EXPECT_FALSE(label["overflow"].get<bool>()) << label;
    }
    const json action = ButtonOrFail(backpack, "Stats/Action");
    EXPECT_EQ(backpack["errors"], json::array());

    const auto reveal = folder.Run("step 2\n" + TapAt(inventoryButton) + "step 0.5\n" + TapAt(action) +
                                       "step 0.3\nlook\nstep 4\nlook\n",
                                   kArguments);
    ASSERT_EQ(reveal.exitCode, 0) << reveal.err;
    const auto looks = reveal.Looks();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0]["screens"], json::array({"MetaHUD", "ScreenBubblesContainer", "InventoryUI", "BoxOpeningUI"}));
    EXPECT_FALSE(FindEndingWith(looks[0]["buttons"], "OneMore")) << "one more waits for the rewards";
    EXPECT_TRUE(FindEndingWith(looks[1]["buttons"], "OneMore")) << "one chest is left";
    const auto left = FindEndingWith(looks[1]["labels"], "LeftBoxes");
    ASSERT_TRUE(left);
    EXPECT_NE((*left)["text"].get<std::string>().find('1'), std::string::npos) << (*left)["text"];
    EXPECT_EQ(looks[1]["errors"], json::array());
}

}  // namespace
}  // namespace vh
