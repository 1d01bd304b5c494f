/*
 * Checks how unit models and their scene views stay in step, using the shipped assets rather than
 * stubs. The fixture loads art, templates and skins, starts a school whose views hang under one
 * scene root, and spawns a unit. The tests then change the model, or raise an input or camera
 * event, and read the result from the scene nodes. Position, facing, clips and health are checked
 * after world ticks, while visibility and touch size are checked at once. Much of the setup lives
 * in process-wide objects, so TearDown has to put it back for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../characters/log_capture.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/skins/unit_skin.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/meta_unit_asset.h"
#include "engine/animation/animation_step.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/figures/figure.h"
#include "engine/figures/figure_outline.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/framework/i_model_with_view.h"
#include "presentation/input/game_input.h"
#include "school_client/building/building_model.h"
#include "school_client/components/drag_container.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/views/scene_layers.h"
#include "school_client/views/touch_target.h"
#include "school_client/views/units/health_bar_ui.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_client/views/units/meta_unit_views.h"
#include "school_client_fixture.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

std::string Assets() {
    return std::string(VH_SOURCE_DIR) + "/assets";
}

/// A started school shown in a scene of its own, with the shipped unit templates, figures and skins.
class UnitViews : public test::SchoolClientTest {
protected:
    void SetUp() override {
        // The content root is shared by the whole process, so the old value is kept before it is
        // replaced and TearDown restores it.
        _root = ContentRoot::Get();
        ContentRoot::Set(Assets());
        // A fatal failure here skips the test body, but gtest still runs TearDown, so the cleanup
        // must cope with a setup that stopped at this point.
        ASSERT_GT(AtlasLoader::LoadPage(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, "kit", 1), 0);
        DefineSceneLayers();
        AnimationStep::Install(world);
        TweenClock::Install(world);
        Prefabs::Install(&world, &templates);
        Prefabs::Init(Assets() + "/catalogue");
        GameResources::Configure(Assets() + "/catalogue", nullptr);
        GameResources::Init();
        characters::UnitSkinsContainer::SetInstance(
            characters::UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
        // The views are installed and ViewRoot is set before the model starts and the unit is
        // spawned. The tests look up the unit's view straight after SetUp, without a tick, and
        // expect it directly under sceneRoot.
        MetaUnitViews::Install();
        meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
        meta->ViewRoot = &sceneRoot;
        meta->Reset();
        meta->Start();
        unit = Spawn("dana");
    }
    // Prefabs was given pointers to this fixture's world and template library. TearDown runs
    // before the members are destroyed, so the reset comes while both still exist.
    void TearDown() override {
        GameInput::Reset();
        characters::UnitSkinsContainer::SetInstance(nullptr);
        Prefabs::Reset();
        GameResources::Reset();
        GameResources::Configure({}, nullptr);
        SpriteLibrary::Instance().RemovePage("kit");
        ContentRoot::Set(_root);
    }

    std::shared_ptr<MetaUnitModel> Spawn(const char* prototype) {
        const auto* row = UnitPrototype::Get(prototype);
        EXPECT_NE(row, nullptr) << prototype;
        // The container hands back a more general unit type; the tests need the client model with
        // its movement, flags and view.
        auto spawned = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*row));
        spawned->Spawn(nullptr);
        return spawned;
    }
    // Ticks the world in fixed steps of 1/60 s, so two frames are about 0.033 s. Nothing is called
    // on the school model itself, and tweens on the manual clock do not move with it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0 / 60.0);
        }
    }
    // For units that must have a view. A test that expects none calls MetaUnitViews::ViewOf itself
    // and compares the pointer with null.
    [[nodiscard]] MetaUnitView& ViewOf(const MetaUnitModel& of) {
        MetaUnitView* view = MetaUnitViews::ViewOf(of);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Mirroring is done by the sign of the body's x scale: 1 is the body as drawn, -1 its mirror
    // image.
    [[nodiscard]] static float Facing(const MetaUnitView& view) { return view.Asset()->BodyObj()->LocalScale().x; }

    // Two separate captures: this one collects errors in a list, the next one keeps whole lines
    // that are counted by their prefix. Both are declared before the world and so outlive it.
    characters::testing::LogCapture log;
    test::LogCapture lines;
    World world;
    TemplateLibrary templates{Assets() + "/templates"};
    // Initialised from the world, so it has to be declared after it: members are built in the
    // order of declaration.
    Node& sceneRoot = world.CreateRoot("Meta");
    std::shared_ptr<MetaUnitModel> unit;

private:
    std::string _root;
};

TEST_F(UnitViews, ASpawnedUnitStandsInTheSceneInTheBodyOfItsTypeAndKeepsTheSkinItWasGiven) {
    MetaUnitView& view = ViewOf(*unit);
    EXPECT_EQ(view.GetNode().Parent(), &sceneRoot);
    ASSERT_NE(view.Asset(), nullptr);
    EXPECT_EQ(view.Asset()->UnitType(), unit->UnitType);
    EXPECT_EQ(view.GetNode().GetComponentsInChildren<characters::MetaUnitAsset>(true).size(), 1u)
        << "the template's stand-in body is gone";
    ASSERT_NE(view.Asset()->Outline(), nullptr);
    EXPECT_FALSE(view.Asset()->Outline()->Enabled()) << "only the carried copy is outlined";
    const Figure* figure = view.Asset()->BodyObj()->GetComponentInChildren<Figure>(true);
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure->Data(), nullptr);
    EXPECT_NE(unit->UnitSkinHash, characters::UnitSkin::NO_HASH) << "a unit keeps the skin its figure wears";

    // The finger finds it on the units' layer, and it hands touches on to its own view.
    const TouchTarget* target = view.GetTouchTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetNode().Layer(), ITEMS_LAYER_INDEX);
    EXPECT_EQ(target->Touchable, &view);
    EXPECT_FALSE(view.BubbleAnchors.empty());

    // A second school start (a save read over it) makes no second view.
    meta->DestroyView();
    Frames(1);
    EXPECT_EQ(MetaUnitViews::ViewOf(*unit), nullptr);
    EXPECT_FALSE(unit->IsVisible());
    // The two calls in a row are the point: the second must find the view made by the first. With
    // one unit in the school, a count of 1 below proves it.
    meta->InitView();
    meta->InitView();
    Frames(1);
    EXPECT_EQ(sceneRoot.GetComponentsInChildren<MetaUnitView>(true).size(), 1u);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(lines.CountStartingWith("[Error]"), 0u) << lines.Lines().back();
}

TEST_F(UnitViews, AUnitMakesItsViewFromTheTemplateItIsGivenAndForgetsItWhenTheViewGoes) {
    // The calls below go through the interface, which shows that the generic owner and the
    // MetaUnitViews lookup agree on one view.
    IModelWithView<MetaUnitView>& owner = *unit;
    ASSERT_NE(owner.View(), nullptr);
    EXPECT_EQ(owner.View(), MetaUnitViews::ViewOf(*unit));
    owner.DestroyView();
    Frames(1);
    EXPECT_EQ(owner.View(), nullptr);
    EXPECT_FALSE(unit->IsVisible());

    // A template of its own, marked so that its copy can be told from the catalogue's.
    Node& shelf = world.CreateRoot("Shelf");
    // The shelf is switched off before the template is put on it, and the view made from that
    // template must still land under sceneRoot.
    shelf.SetActive(false);
    Node* made = Prefabs::CopyTemplate(GameResources::Me().metaUnit, &shelf, "Marked");
    ASSERT_NE(made, nullptr);
    made->CreateChild("Marker");
    const MetaUnitView* prefab = made->GetComponent<MetaUnitView>();
    ASSERT_NE(prefab, nullptr);
    MetaUnitView* given = nullptr;
    // The old view is gone by now, so this call has to make a new one. The callback receives the
    // created view, which must be the one returned and stored.
    MetaUnitView* view = owner.InitView(
        sceneRoot, [&](MetaUnitView& created) { given = &created; }, prefab);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(given, view);
    EXPECT_EQ(owner.View(), view);
    EXPECT_EQ(view->GetNode().Parent(), &sceneRoot);
    EXPECT_NE(view->GetNode().FindChild("Marker"), nullptr) << "made from the catalogue's template, not the given one";
    EXPECT_TRUE(unit->IsVisible());

    // No frame passes before the check, so the owner must forget its view at once, unlike the
    // destruction above, which is checked after a tick.
    owner.SetView(nullptr);
    EXPECT_EQ(owner.View(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(UnitViews, TheViewFollowsWhereTheUnitStandsAndFacesButNeverMovesIt) {
    MetaUnitView& view = ViewOf(*unit);
    const struct {
        glm::vec3 position;
        Direction direction;
        float facing;  // bodies are drawn facing left: any other way mirrors them
    } steps[] = {
        {{1.5f, 0.2f, 2.5f}, Direction::Left, 1.0f},
        {{2.0f, 0.2f, 2.5f}, Direction::Right, -1.0f},
        {{2.0f, 1.96f, 1.0f}, Direction::Up, -1.0f},
    };
    for (const auto& step : steps) {
        unit->SetPosition(step.position);
        unit->SetDirection(step.direction);
        Frames(1);
        // The unit's position is used as the local position under the view root, and the
        // comparison is exact: the view copies the value and does not ease towards it.
        EXPECT_EQ(view.GetNode().LocalPosition(), step.position);
        EXPECT_EQ(Facing(view), step.facing) << EnumName(step.direction);
        EXPECT_EQ(unit->Position(), step.position) << "the view only reads the unit";
    }
}

TEST_F(UnitViews, ClipsFollowTheUnitsWalkingAndResting) {
    MetaUnitView& view = ViewOf(*unit);
    ASSERT_NE(unit->CurrentRoom(), nullptr) << "a spawned unit stands in the entrance";
    const auto& animation = view.Animation();
    ASSERT_NE(animation, nullptr);
    // A unit spawned in the entrance walks in through its doors: stop it there, so the flags below are the test's.
    unit->InterruptMovement();
    // Moving is cleared by hand after the interruption and the animation state is refreshed, so
    // that the idle clip is a known start for the steps below.
    unit->ClearFlag(UnitFlag::Moving);
    unit->UpdateAnimationState();
    Frames(2);
    EXPECT_EQ(animation->LastPlayed, characters::AnimationType::Idle);

    // Setting Moving is enough to change the clip within two frames; the fast case below also
    // calls UpdateAnimationState after its flag.
    unit->SetFlag(UnitFlag::Moving);
    Frames(2);
    const characters::AnimationType walking = animation->LastPlayed;
    // Either clip is accepted for the normal pace; the fast case is pinned to one value, Walking.
    EXPECT_TRUE(walking == characters::AnimationType::Running || walking == characters::AnimationType::Walking)
        << EnumName(walking);
    unit->SetFlag(UnitFlag::RunningToDest);  // fast: the animator is told the unit runs
    unit->UpdateAnimationState();
    Frames(2);
    EXPECT_EQ(animation->LastPlayed, characters::AnimationType::Walking) << "the run clip's row";

    unit->ClearFlag(UnitFlag::RunningToDest);
    unit->ClearFlag(UnitFlag::Moving);
    Frames(2);
    EXPECT_EQ(animation->LastPlayed, characters::AnimationType::Idle);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(lines.CountStartingWith("[Error]"), 0u) << lines.Lines().back();
}

TEST_F(UnitViews, TheTouchAreaKeepsOneFingersWidthOnTheScreenWithinItsBounds) {
    MetaUnitView& view = ViewOf(*unit);
    const TouchTarget& target = *view.GetTouchTarget();
    // The scale equals the camera value held between 0.5 and 1: 0.2 is raised to 0.5, 0.7 passes
    // unchanged and 3.0 is cut to 1.
    const struct {
        float cmToWorld;
        float scale;
    } cases[] = {{0.2f, 0.5f}, {0.7f, 0.7f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const auto& c : cases) {
        // Raised directly and checked without a tick, so the view has to resize its target inside
        // the handler.
        GameCamera::CmToWorldChanged(c.cmToWorld);
        EXPECT_FLOAT_EQ(target.GetNode().LocalScale().x, c.scale) << c.cmToWorld;
        EXPECT_FLOAT_EQ(target.GetNode().LocalScale().y, c.scale) << c.cmToWorld;
    }
    view.Clear();
    // The last case left the scale at 1, so a view that still listened would now show 0.7.
    GameCamera::CmToWorldChanged(0.7f);
    EXPECT_FLOAT_EQ(target.GetNode().LocalScale().x, 1.0f) << "a cleared view no longer hears the camera";
}

TEST_F(UnitViews, AHealthyUnitShowsNoHealthBarAndAHurtOneShowsItsShare) {
    MetaUnitView& view = ViewOf(*unit);
    HealthBarUI& bar = *view.HealthBar();
    const float full = unit->MaxHealth();
    ASSERT_GT(full, 0.0f);
    unit->Params[UnitParam::Health] = full;
    Frames(1);
    EXPECT_FALSE(bar.GetNode().ActiveSelf()) << "full health";
    // The parameter is written straight into the model; the bar picks it up on the next tick as
    // health divided by maximum, here 0.5.
    unit->Params[UnitParam::Health] = full * 0.5f;
    Frames(1);
    EXPECT_TRUE(bar.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.Shown(), 0.5f);
    // Just below full still shows the bar: 0.999 is not rounded up, and only the whole share of 1
    // hides it.
    bar.Redraw(0.999f, true);
    EXPECT_TRUE(bar.GetNode().ActiveSelf());
    bar.Redraw(1.0f, true);
    EXPECT_FALSE(bar.GetNode().ActiveSelf());
}

TEST_F(UnitViews, HiddenUnitsAndUnitsInRoomsDuringTheHallsViewShowNoBody) {
    MetaUnitView& view = ViewOf(*unit);
    Node& body = *view.Asset()->BodyObj();
    unit->SetPosition({0.0f, 0.0f, 1.0f});  // inside the room's depth
    meta->SetFlag(MetaFlag::ShowingHalls);
    // Showing the halls switches off only the body, while the Hidden flag further down switches
    // off the view's whole node. Neither needs a tick.
    meta->Units().UpdateUnitsViewStateByShowingHalls(true);
    EXPECT_FALSE(body.ActiveSelf());
    // MetaFlag::ShowingHalls is still set here, so it is the argument that brings the body back.
    meta->Units().UpdateUnitsViewStateByShowingHalls(false);
    EXPECT_TRUE(body.ActiveSelf());
    unit->SetFlag(UnitFlag::Hidden);
    EXPECT_FALSE(view.GetNode().ActiveSelf());
    unit->ClearFlag(UnitFlag::Hidden);
    EXPECT_TRUE(view.GetNode().ActiveSelf());
}

TEST_F(UnitViews, APickedUpUnitIsCarriedAsAnOutlinedCopyThatPopsInAndGoesOnTheDrop) {
    const auto dragging = meta->Get<UnitDraggingComponent>();
    DragContainer* container = dragging->Container.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetNode().Parent(), &sceneRoot);
    GameInput::TouchState = TouchState::Stationary;
    // Facing left makes the two ways of copying distinguishable: a drag turns the copy Up, while
    // InitUnit alone keeps Left.
    unit->SetDirection(Direction::Left);

    dragging->StartDraggingUnit(*unit);
    MetaUnitView* copy = container->UnitView();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNode().Parent(), &container->GetNode());
    const auto copied = copy->Model();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, unit) << "the real unit keeps walking and working";
    EXPECT_TRUE(copied->HasFlag(UnitFlag::IsCopy));
    EXPECT_EQ(copied->UnitSkinHash, unit->UnitSkinHash) << "the copy wears the unit's look";
    EXPECT_EQ(copied->Direction(), Direction::Up);
    EXPECT_EQ(copy->GetTouchTarget()->Touchable, nullptr) << "a copy takes no touches";
    ASSERT_NE(copy->Asset(), nullptr);
    Frames(1);
    EXPECT_TRUE(copy->Asset()->Outline()->Enabled());
    EXPECT_FALSE(ViewOf(*unit).Asset()->Outline()->Enabled());
    EXPECT_EQ(MetaUnitViews::All().size(), 1u) << "the copy is no school unit's view";

    // It pops in from nothing once the pick-up delay has passed, on the manual clock.
    EXPECT_EQ(container->GetNode().LocalScale(), glm::vec3(0.0f));
    TweenClock::Manual().Advance(1.0f, 1.0f);
    EXPECT_EQ(container->GetNode().LocalScale(), container->StartScale());

    // A second pick-up replaces the copy; the drop drops it.
    container->InitUnit(*unit);
    // The tick comes before the count, which must find only the new copy under the container.
    Frames(1);
    EXPECT_EQ(container->GetNode().GetComponentsInChildren<MetaUnitView>(true).size(), 1u);
    EXPECT_EQ(container->UnitView()->Model()->Direction(), Direction::Left) << "the unit's own facing";
    container->Stop();
    Frames(1);
    EXPECT_EQ(container->UnitView(), nullptr);
    EXPECT_TRUE(container->GetNode().GetComponentsInChildren<MetaUnitView>(true).empty());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(lines.CountStartingWith("[Error]"), 0u) << lines.Lines().back();
}

}  // namespace
}  // namespace vh
