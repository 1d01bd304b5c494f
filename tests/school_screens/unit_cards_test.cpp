/*
 * Checks the unit card, the star row and the shards bar on nodes built by hand. UnitCards supplies
 * a clean static state and named sprites, and the two fixtures derived from it add their own
 * widget on top. Animations run on the default tween clock, which the tests advance by chosen
 * amounts, so each check lands at a known moment between two steps of an animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "balance/units/unit_prototype.h"
#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/game_resources.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"
#include "support/rules/log_capture.h"
#include "support/engine/test_sprite.h"

namespace vh {
namespace {

using test::Picture;

// Holds a catalogue with just the sprites these tests look up, so a drawn back can be told by its
// sprite's name.
class UnitCards : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        TweenClock::ResetAll();
        auto resources = std::make_unique<GameResources>();
        for (const char* name : {"DefaultUnitBack", "LockedUnitBack", "BullyBack", "card_back", "lock_back"}) {
            resources->_iconsTextureData._sprites.push_back({{name, Picture(name)}, {}});
        }
        // MeleeDPS is the one role with a sprite; the prototype test relies on Support having none
        // to see the role icon hidden.
        resources->_iconsTextureData._roles.push_back({{"MeleeDPS", Picture("role_meleedps")}, {}});
        GameResources::Use(std::move(resources));
    }
    void TearDown() override {
        GameResources::Reset();
        TweenClock::ResetAll();
        ResetStaticState();
    }

    /// A card with every plate its template has; the plates are the labels' parents.
    UnitCardUI& MakeCard() {
        Node& node = world.CreateRoot("Card");
        node.AddComponent<RectTransform>();
        auto& card = node.AddComponent<UnitCardUI>();
        const auto image = [&](const char* name) {
            return Ref<UiImage>(&node.CreateChild(name).AddComponent<UiImage>());
        };
        const auto plateLabel = [&](const char* plate) {
            // The label sits one level below its plate, because hiding a plate must take its
            // background along with the text.
            return Ref<Label>(&node.CreateChild(plate).CreateChild("Text").AddComponent<Label>());
        };
        card._back = image("Back");
        card._unitIcon = image("Avatar");
        card._roleIcon = image("Role");
        card._readyMarkIcon = image("Ready");
        card._defaultUnitIcon = Ref<Node>(&node.CreateChild("Placeholder"));
        card._defaultBackSprite = "card_back";
        card._lockBackSprite = "lock_back";
        card._nameText = plateLabel("NamePlate");
        card._infoText = plateLabel("InfoPlate");
        card._lockText = plateLabel("LockPlate");
        card._business = plateLabel("BusyPlate");
        return card;
    }
    // Reads the plate and not the label, whose own active flag says nothing about a hidden parent.
    static bool Shown(const Ref<Label>& label) { return label->GetNode().Parent()->ActiveSelf(); }

    World world;
    test::LogCapture log;
};

TEST_F(UnitCards, AnEmptyPlaceShowsTheEmptyBackAndUnknownName) {
    UnitCardUI& card = MakeCard();
    // The cast picks the overload for units; a bare nullptr would not say which kind of pointer is
    // meant.
    card.Draw(static_cast<MetaUnitModel*>(nullptr));
    EXPECT_EQ(card._back->GetSprite()->name, "DefaultUnitBack");
    EXPECT_EQ(card.NameText(), "???");
    EXPECT_TRUE(card._defaultUnitIcon->ActiveSelf());
    EXPECT_FALSE(card._unitIcon->GetNode().ActiveSelf());
    EXPECT_EQ(card.GetNode().Name(), "Unit card");
    card.DrawEmpty(true);
    EXPECT_EQ(card._back->GetSprite()->name, "LockedUnitBack");
}

TEST_F(UnitCards, ALockedPrototypeIsGreyAndTapsReachOnlyThePlainAndPrototypeCallbacks) {
    UnitCardUI& card = MakeCard();
    UnitPrototype prototype;
    prototype.Name = "dana";
    prototype.Type = UnitType::Bully;
    prototype._role = BattleRole::MeleeDPS;
    prototype.Stars = 3;
    prototype.FighterLvl = 12;
    card.Draw(&prototype, true);
    std::vector<std::string> heard;
    card.SetCallback([&] { heard.push_back("plain"); });
    card.SetCallback([&](MetaUnitModel&) { heard.push_back("unit"); });
    card.SetCallback([&](const UnitPrototype& tapped) { heard.push_back("prototype " + tapped.Name); });
    card.OnClick();
    // The plain callback runs first. The one for units stays silent because the card was drawn
    // from a prototype and has no unit to hand over.
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "prototype dana"}));
    EXPECT_EQ(card._back->GetSprite()->name, "LockedUnitBack");
    EXPECT_TRUE(card.IconIsGrey());
    EXPECT_TRUE(card._roleIcon->GetNode().ActiveSelf());
    // Three stars and level 12 give 3120, which splits as 3 x 1000 + 12 x 10.
    EXPECT_EQ(card.GetSortIndex(), 3120);
    EXPECT_EQ(card.UnitType(), UnitType::Bully);

    // The next draw starts clear: no callback of the last one, no grey, no role without its sprite.
    prototype._role = BattleRole::Support;
    // Since a draw drops the callbacks, a caller that redraws a card has to set them again
    // afterwards.
    card.Draw(&prototype, false);
    heard.clear();
    card.OnClick();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(card.IconIsGrey());
    EXPECT_EQ(card._back->GetSprite()->name, "BullyBack");
    EXPECT_FALSE(card._roleIcon->GetNode().ActiveSelf());
}

TEST_F(UnitCards, TheLockAndBusyPlates) {
    UnitCardUI& card = MakeCard();
    card.DrawLock("Level 5");
    EXPECT_TRUE(Shown(card._lockText));
    EXPECT_EQ(card._lockText->Text(), "Level 5");
    EXPECT_EQ(card._back->GetSprite()->name, "lock_back");
    EXPECT_FALSE(card._defaultUnitIcon->ActiveSelf());

    card.Draw(static_cast<MetaUnitModel*>(nullptr));
    card.DrawBusiness("");  // no unit that is busy: nothing changes
    EXPECT_FALSE(Shown(card._business));
    EXPECT_EQ(card._unitIcon->GetColor().a, 1.0f);
    card.DrawBusiness("On a mission");
    EXPECT_TRUE(Shown(card._business));
    // A busy unit's icon is drawn at half opacity, where the empty text above left it at full.
    EXPECT_EQ(card._unitIcon->GetColor().a, 0.5f);
}

// A row of five stars with a listener that counts each star's pop.
class StarRow : public UnitCards {
protected:
    void SetUp() override {
        UnitCards::SetUp();
        Node& node = world.CreateRoot("Stars");
        row = &node.AddComponent<StarsContainer>();
        for (int i = 0; i < 5; ++i) {
            row->_stars.emplace_back(&node.CreateChild("Star"));
        }
        row->_starAnimDelay = 0.15f;
        // The signal belongs to the class and not to this row, so a second row playing at the same
        // time would be counted too.
        StarsContainer::StarAnimPlayed().Connect([this] { ++popped; });
    }
    // Both times get the same value, so a tween moves alike whichever of the two it follows.
    static void Run(float seconds) { TweenClock::Default().Advance(seconds, seconds); }

    StarsContainer* row = nullptr;
    int popped = 0;
};

TEST_F(StarRow, StarsPopInOneAfterAnotherAndTheCallbackRunsOnceForTheLast) {
    row->Redraw(4);
    EXPECT_TRUE(row->_stars[3]->ActiveSelf());
    EXPECT_FALSE(row->_stars[4]->ActiveSelf());
    int played = 0;
    // The argument is the zero-based index of the first star to pop: with four shown, 2 animates
    // the stars at 2 and 3.
    row->PlayAnim(2, [&] { ++played; });
    EXPECT_TRUE(row->IsPlayingAnim());
    EXPECT_FLOAT_EQ(row->StarDelay(2, 2), 0.15f);
    // The first star waits the row's own 0.15 s, and the next one 0.2 s more.
    EXPECT_FLOAT_EQ(row->StarDelay(3, 2), 0.35f);
    EXPECT_EQ(row->_stars[2]->LocalScale().x, 0.0f);
    EXPECT_EQ(row->_stars[1]->LocalScale().x, 1.0f);  // the stars before stay
    Run(0.46f);                                       // the first has popped, the second not yet
    EXPECT_EQ(popped, 1);
    // The callback belongs to the last star, so one pop out of two must not run it.
    EXPECT_EQ(played, 0);
    Run(0.3f);
    EXPECT_EQ(popped, 2);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(row->IsPlayingAnim());
    EXPECT_NEAR(row->_stars[3]->LocalScale().x, 1.0f, 1e-4f);

    // Four stars are shown, so index 4 has nothing to animate. The callback is dropped as well,
    // and a caller must not wait for it.
    row->PlayAnim(4, [&] { ++played; });  // not below the count: nothing
    Run(2.0f);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(popped, 2);

    // Forced, the stars are whole at once and nobody hears of it.
    row->PlayAnimForLastStar([&] { ++played; });
    row->ForceAnims();
    // Time still passes after the forced end, so a tween left alive would show up here as a late
    // callback.
    Run(2.0f);
    EXPECT_EQ(row->_stars[3]->LocalScale().x, 1.0f);
    EXPECT_EQ(played, 1);
}

// A shards bar with its slider, caption and marker, and a gain that crosses the full mark.
class ShardsBar : public UnitCards {
protected:
    void SetUp() override {
        UnitCards::SetUp();
        Node& node = world.CreateRoot("Shards");
        node.AddComponent<RectTransform>();
        // The slider and the caption are in place before the bar component is added, and it is
        // given no reference to either.
        node.AddComponent<Slider>();
        node.CreateChild("Caption").AddComponent<Label>();
        bar = &node.AddComponent<ShardsProgressUI>();
        Node& marker = node.CreateChild("CanUpgrade");
        marker.SetActive(false);
        bar->_canUpgradeObj = Ref<Node>(&marker);
        // The gain runs from 8 to 12 out of 10, so it passes full after 2 of its 4 shards, halfway
        // through the animation.
        gain.ProgressBefore = ShardsProgressResult(8, 10);
        gain.ProgressAfter = ShardsProgressResult(12, 10);
    }
    static void Run(float seconds) { TweenClock::Default().Advance(seconds, seconds); }

    ShardsProgressUI* bar = nullptr;
    AddShardsResult gain;
};

TEST_F(ShardsBar, AGainPastFullShowsTheMarkerOnceAndEndsOnTheExactCount) {
    bar->PlayAnim(gain, 1.0f);
    EXPECT_EQ(bar->LabelText(), "8 / 10");
    EXPECT_FALSE(bar->MarkerShown());
    Run(0.25f);
    EXPECT_FALSE(bar->MarkerShown());
    Run(0.3f);  // the bar is full by the half
    EXPECT_TRUE(bar->MarkerShown());
    EXPECT_EQ(bar->Shakes(), 1);
    Run(0.6f);
    // The bar stays past full for the rest of the run, and the shake must not repeat on each frame
    // of it.
    EXPECT_EQ(bar->Shakes(), 1);
    EXPECT_EQ(bar->LabelText(), "12 / 10");
    EXPECT_FALSE(bar->IsPlayingAnim());

    // Told not to, the same gain only shakes.
    bar->PlayAnim(gain, 1.0f);
    // The call comes after PlayAnim and holds for the run already started; the marker left by the
    // first run is gone as well.
    bar->DontShowCanUpgrade();
    Run(1.1f);
    EXPECT_FALSE(bar->MarkerShown());
    // The count adds up over runs: one shake from each.
    EXPECT_EQ(bar->Shakes(), 2);
}

}  // namespace
}  // namespace vh
