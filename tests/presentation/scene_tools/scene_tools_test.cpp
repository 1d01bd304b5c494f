/*
 * Runs the small scene components and editor helpers in a bare World and checks what they do to
 * nodes, sprites and rectangles. Components act when they are created, when they start in a Tick
 * or when a static event is raised, so most tests build nodes, call Frame and compare the state
 * before and after. Nodes that may be destroyed are held through Ref, which tests false once its
 * node is gone. An empty log at the end of a test shows that nothing was reported on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/framework/static_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "presentation/scene_tools/deactivator.h"
#include "presentation/scene_tools/destroy_after_loading_end.h"
#include "presentation/scene_tools/dormant/room_template_creator.h"
#include "presentation/scene_tools/dormant/transform_pos_replacer.h"
#include "presentation/scenes/game_loading_events.h"
#include "presentation/settings/game_settings.h"
#include "presentation/tools/editor_asset_tools.h"
#include "presentation/tools/meta_tools.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class SceneTools : public ::testing::Test {
protected:
    void TearDown() override {
        // The event is static and outlives the world. TearDown runs before the fixture's members
        // are destroyed, so the listeners are dropped while their components still exist.
        GameLoadingEvents::GameLoadingFinished.DisconnectAll();
        GameSettings::Reset();
        ResetStaticState();
    }
    void Frame() { world.Tick(1.0 / 60.0); }

    World world;
    test::LogCapture log;
};

TEST_F(SceneTools, BehavioursHideOrRemoveTheirObjectWhenCreated) {
    Node& hidden = world.CreateRoot("Hidden");
    hidden.AddComponent<HideOnCreate>();
    Node& kept = world.CreateRoot("Deactivated");
    kept.AddComponent<Deactivator>();
    // Held by Ref and not by a plain reference, because the node is gone after the frame and a
    // reference would dangle.
    Ref<Node> destroyed(world.CreateRoot("Destroyed"));
    destroyed->AddComponent<DestroyOnCreate>();
    Node& spared = world.CreateRoot("Spared");
    // Inactive while the component is added, so that SetDestroyEnabled(false) is in place before
    // the node first becomes active.
    spared.SetActive(false);
    spared.AddComponent<DestroyOnCreate>().SetDestroyEnabled(false);
    spared.SetActive(true);
    Frame();

    // Hidden and Deactivated look the same at this point; only switching them on again below tells
    // the two behaviours apart.
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(kept.ActiveSelf());
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(spared.ActiveSelf());

    // Switched on before it ever started, the deactivator switches its object off again when it starts.
    kept.SetActive(true);
    Frame();
    EXPECT_FALSE(kept.ActiveSelf());
    // The hider acts at creation only.
    hidden.SetActive(true);
    Frame();
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneTools, TheLoadingCoverGoesWhenTheSchoolHasLoaded) {
    Ref<Node> cover(world.CreateRoot("Cover"));
    cover->AddComponent<DestroyAfterLoadingEnd>();
    GameLoadingEvents::GameLoadingFinished();  // before it started: not yet listening
    Frame();
    // The early raise is not remembered: the frame that starts the component leaves the cover in
    // place.
    ASSERT_TRUE(cover);

    GameLoadingEvents::GameLoadingFinished();
    EXPECT_TRUE(cover);  // gone at the end of the frame, not inside the raise
    // The listener has removed itself during the raise although the node still exists, so the last
    // raise below finds nobody to call.
    EXPECT_EQ(GameLoadingEvents::GameLoadingFinished.Count(), 0u);
    Frame();
    EXPECT_FALSE(cover);
    GameLoadingEvents::GameLoadingFinished();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneTools, TheAvatarContainerIsFoundOnceStarted) {
    Node& node = world.CreateRoot("Avatars");
    auto& container = node.AddComponent<CharAvatarContainer>();
    // Adding the component is not enough; it becomes the instance when the first frame starts it.
    EXPECT_NE(CharAvatarContainer::Instance.Get(), &container);
    Frame();
    EXPECT_EQ(CharAvatarContainer::Instance.Get(), &container);
    // Destroyed at once, without a frame, so Instance has to turn empty right away.
    node.DestroyImmediate();
    EXPECT_FALSE(CharAvatarContainer::Instance);
}

TEST_F(SceneTools, TemplatesCanUseTheBehaviours) {
    // Looked up by string, so a component missing from the registry under exactly this name fails
    // here, and the message says which one.
    for (const char* name : {"Deactivator", "HideOnCreate", "DestroyOnCreate", "DestroyAfterLoadingEnd",
                             "CharAvatarContainer", "TransformPosReplacer", "RoomTemplateCreator"}) {
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
    }
}

TEST_F(SceneTools, AnAreaOfCellsIsARectangleInTheCellSize) {
    GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
    GameSettings::MutableMeta().cellSize = {1.5f, 3.0f};
    // Columns 2 to 4 are inclusive: 3 cells * 1.5 = 4.5 wide, from 2 * 1.5 = 3 to 7.5. Row 0 alone
    // is 3 high. X and Y are the centre, 3 + 4.5 / 2 = 5.25 and 3 / 2 = 1.5.
    const SRect rect = MetaTools::AreaToRect(2, 4, 0, 0);
    EXPECT_FLOAT_EQ(rect.X, 5.25f);
    EXPECT_FLOAT_EQ(rect.Y, 1.5f);
    EXPECT_FLOAT_EQ(rect.Width, 4.5f);
    EXPECT_FLOAT_EQ(rect.Height, 3.0f);
    EXPECT_FLOAT_EQ(rect.XMin(), 3.0f);
    EXPECT_FLOAT_EQ(rect.XMax(), 7.5f);
}

TEST_F(SceneTools, SpritesOverWholeTexturesMeasureByTheirDensity) {
    auto texture = std::make_shared<Texture>("t", 200, 100, std::vector<uint8_t>(200 * 100 * 4));
    const SpriteHandle normal = EditorAssetTools::CreateSprite(texture);
    // 200 x 100 px measure 2 x 1 units, so the default density is 100 px per unit. Doubling it to
    // 200 below halves the size.
    EXPECT_EQ(normal->WorldSize(), glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(normal->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(EditorAssetTools::CreateSprite(texture, 200.0f)->WorldSize(), glm::vec2(1.0f, 0.5f));
    EXPECT_TRUE(EditorAssetTools::Find<std::string>({"Sounds"}, EditorAssetTools::FilterTypes::AudioClips).empty());
}

TEST_F(SceneTools, ThePlacementReplacerCopiesByIndexAndByName) {
    Node& source = world.CreateRoot("Source");
    Node& dest = world.CreateRoot("Dest");
    dest.SetLocalPosition({100.0f, 0.0f, 0.0f});  // world placement is kept across different parents
    for (const char* name : {"A", "B"}) {
        Node& from = source.CreateChild(name);
        from.CreateChild("Deep").SetLocalPosition({0.0f, 7.0f, 0.0f});
        dest.CreateChild(name).CreateChild("Deep");
    }
    dest.Child(0).SetName("B");  // by name, A has no match and B meets the first child
    dest.Child(1).SetName("X");
    source.Child(0).SetLocalPosition({1.0f, 2.0f, 3.0f});
    source.Child(1).SetLocalPosition({4.0f, 5.0f, 6.0f});
    source.Child(1).SetLocalScale({2.0f, 2.0f, 2.0f});

    auto& replacer = world.CreateRoot("Tool").AddComponent<TransformPosReplacer>();
    replacer.SetTransforms(source, dest);
    // Called through its name here, while the other two replacements are called directly, so this
    // also covers the lookup by string.
    ASSERT_TRUE(replacer.CallMethod("RootReplaceByName", std::nullopt));
    // The first child, now named B, takes the world placement of the source's B. As its parent
    // stands at x = 100, its local x has to become -96.
    EXPECT_EQ(dest.Child(0).WorldPosition(), glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(dest.Child(0).LocalScale(), glm::vec3(2.0f));
    // X has no namesake in the source and is left where it was.
    EXPECT_EQ(dest.Child(1).LocalPosition(), glm::vec3(0.0f));

    replacer.ReplaceDeep();
    // ReplaceDeep pairs children by index and ignores names, so the first child now follows A
    // instead of B.
    EXPECT_EQ(dest.Child(0).WorldPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(dest.Child(1).WorldPosition(), glm::vec3(4.0f, 5.0f, 6.0f));
    // The grandchildren are matched too. Source B is scaled by 2, so its Deep at local y 7 stands
    // at world y 5 + 2 * 7 = 19.
    EXPECT_EQ(dest.Child(1).Child(0).WorldPosition(), source.Child(1).Child(0).WorldPosition());

    source.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    replacer.SimpleReplace();
    EXPECT_EQ(dest.WorldPosition(), source.WorldPosition());
    // Equal unit quaternions have a dot product of 1. Had the quarter turn not been copied,
    // identity against it would give about 0.707.
    EXPECT_NEAR(glm::dot(dest.WorldRotation(), source.WorldRotation()), 1.0f, 1e-5f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneTools, TheRoomListIsTheRootsChildrenInOrder) {
    Node& root = world.CreateRoot("Rooms");
    auto& creator = world.CreateRoot("Tool").AddComponent<RoomTemplateCreator>();
    creator.RoomRoot = Ref<Node>(root);
    // Starts with an entry in it, to show that the list is emptied even when the call returns
    // false for a root without children.
    std::vector<Ref<Node>> rooms{Ref<Node>(root)};
    EXPECT_FALSE(creator.TryCreateRoomsList(rooms));
    EXPECT_TRUE(rooms.empty());
    Node& first = root.CreateChild("Bank");
    Node& second = root.CreateChild("Stairs");
    // A grandchild, which must not be listed: the size below stays 2.
    second.CreateChild("Inner");
    ASSERT_TRUE(creator.TryCreateRoomsList(rooms));
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].Get(), &first);
    EXPECT_EQ(rooms[1].Get(), &second);
}

}  // namespace
}  // namespace vh
