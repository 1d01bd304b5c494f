// The HUD's offer buttons, a counter's mirror in another window, and the halls button, on the shipped HUD.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "school_client/model/meta_flag.h"
#include "school_model/meta/game_data.h"
#include "school_screens/school_hud_fixture.h"

namespace vh {
namespace {

class HudOffers : public test::SchoolHudTest {};

// The shipped balance's offers: 1 sells a student among its rewards, 2 only builders and crystals.
constexpr int kUnitOffer = 1;
constexpr int kBuildersOffer = 2;

// Buttons are keyed by offer id: asking twice for id 2 gives back the same pointer, so three calls
// leave only two entries in the list.
TEST_F(HudOffers, OneButtonAnOfferCopiedFromTheSwitchedOffTemplate) {
    ASSERT_TRUE(hud->OfferButtons().empty());
    OfferHudBtn* first = hud->InstantiateOfferBtn(kBuildersOffer);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_EQ(hud->InstantiateOfferBtn(kBuildersOffer), first) << "the same offer keeps its one button";
    OfferHudBtn* second = hud->InstantiateOfferBtn(kUnitOffer);
    EXPECT_NE(second, first);
    EXPECT_EQ(hud->OfferButtons().size(), 2u);
    // The template itself stays off beside the copies.
    int switchedOff = 0;
    // The template is not in OfferButtons(), so it has to be looked for among the siblings of a
    // copy. Both copies are switched on by now, so a sum of 1 means the template alone is off; a
    // copy left inactive would make it 2.
    for (const Node* sibling : first->GetNode().Parent()->Children()) {
        switchedOff += sibling->GetComponent<OfferHudBtn>() != nullptr && !sibling->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(switchedOff, 1);

    hud->DestroyOfferBtn(99);  // no such button: nothing happens
    EXPECT_EQ(hud->OfferButtons().size(), 2u);
    hud->DestroyOfferBtn(kBuildersOffer);
    ASSERT_EQ(hud->OfferButtons().size(), 1u);
    // Removing one button must leave the other's object in place, so the pointer taken before the
    // removal still has to match. The test no longer uses first from here on.
    EXPECT_EQ(hud->OfferButtons().front().Get(), second);
    EXPECT_NE(hud->InstantiateOfferBtn(kBuildersOffer), nullptr) << "a removed offer may come back";
}

TEST_F(HudOffers, AButtonShowsTheStudentItSellsOrElseTheOffersPicture) {
    OfferHudBtn& units = hud->InstantiateOfferBtn(kUnitOffer)->Draw(kUnitOffer);
    EXPECT_TRUE(units.ShowsUnit());
    EXPECT_FALSE(units.Icon()->GetNode().ActiveSelf());
    OfferHudBtn& builders = hud->InstantiateOfferBtn(kBuildersOffer)->Draw(kBuildersOffer);
    EXPECT_FALSE(builders.ShowsUnit());
    EXPECT_TRUE(builders.Icon()->GetNode().ActiveSelf());
    EXPECT_THROW(builders.Draw(404), std::out_of_range) << "an id must name a configured offer";
}

TEST_F(HudOffers, TheCountdownRunsOnlyForADrawnOfferAndHidesAtTheEnd) {
    OfferHudBtn* button = hud->InstantiateOfferBtn(kBuildersOffer);
    // 2 h 5 min 30 s in seconds: 7200 + 300 + 30 = 7530.
    float left = 2.0f * 3600.0f + 5.0f * 60.0f + 30.0f;
    int asked = 0;
    // Both locals are captured by reference. Changing left further down is therefore enough to
    // alter what the next update reads, with no second call to SetLeftTimeFunc.
    button->SetLeftTimeFunc([&](int offerId) {
        ++asked;
        EXPECT_EQ(offerId, kBuildersOffer);
        return left;
    });
    // An id of -1 means no offer, and the update must then skip the callback altogether. Draw()
    // below puts the real id back, which the check inside the callback confirms.
    button->OfferId = -1;
    hud->UpdateOfferBtns(0.1f);
    EXPECT_EQ(asked, 0) << "no offer, no countdown";

    button->Draw(kBuildersOffer);
    hud->UpdateOfferBtns(0.1f);
    EXPECT_EQ(asked, 1);
    BadgeNotificationTimer* timer = button->Timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->GetNode().ActiveSelf());
    const Label* text = timer->GetNode().GetComponentInChildren<Label>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->Text().empty());

    left = 0.0f;
    hud->UpdateOfferBtns(0.1f);
    EXPECT_FALSE(timer->GetNode().ActiveSelf()) << "a finished offer shows no time";
}

TEST_F(HudOffers, TheSelectionFrameMarksTheClickedOfferOnly) {
    OfferHudBtn& a = hud->InstantiateOfferBtn(kUnitOffer)->Draw(kUnitOffer);
    OfferHudBtn& b = hud->InstantiateOfferBtn(kBuildersOffer)->Draw(kBuildersOffer);
    int opened = 0;
    b.SetListener([&opened] { ++opened; });
    EXPECT_FALSE(b.SelectionFrameShown()) << "drawing clears the frame";
    // One click has to do two things, run the listener and show the frame, so both are checked
    // after it.
    b.SimulateClick();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(b.SelectionFrameShown());
    // Button a was never clicked, yet its frame is expected afterwards: the call also shows the
    // frame of the offer it names, besides hiding the others.
    hud->HideOfferSelectionFrameExcept(kUnitOffer);
    EXPECT_TRUE(a.SelectionFrameShown());
    EXPECT_FALSE(b.SelectionFrameShown());

    // The offer window borrows the buttons and gives them back to the panel.
    Node& panel = a.GetNode().Parent()->CreateChild("Elsewhere");
    auto& rect = panel.AddComponent<RectTransform>();
    // Read before the move, because Parent() gives the borrowed panel afterwards.
    Node* home = a.GetNode().Parent();
    hud->MoveOfferBtnsToNewParent(rect);
    EXPECT_EQ(a.GetNode().Parent(), &panel);
    EXPECT_EQ(b.GetNode().Parent(), &panel);
    hud->RestoreOfferBtnsParent();
    EXPECT_EQ(a.GetNode().Parent(), home);
}

TEST_F(HudOffers, AMirrorCountsWithItsCurrencyOnlyWhileItsWindowIsOpen) {
    Node& node = world.CreateRoot("UnitWindow");
    node.AddComponent<RectTransform>();
    node.CreateChild("Value").AddComponent<Label>();
    // The label child and the currency type are in place before Init(), and Open() comes after it.
    auto& mirror = node.AddComponent<MetaHUDCurrencyMirror>();
    mirror.SetType(CurrencyType::Soft);
    mirror.Init();
    const int start = meta->Data().GetCurrency(CurrencyType::Soft);
    mirror.Open();
    EXPECT_EQ(mirror.StrValue(), std::to_string(start)) << "drawn at once as the window opens";

    meta->Data().AddCurrency(CurrencyType::Hard, 5, CurrencySource::Earned);  // another currency: no count
    EXPECT_FALSE(mirror.IsCounting());
    meta->Data().AddCurrency(CurrencyType::Soft, 120, CurrencySource::Earned);
    EXPECT_TRUE(mirror.IsCounting());
    Count(1.0f);
    EXPECT_EQ(mirror.Value(), start + 120);

    // The balance goes on to start + 150, but the closed mirror has to stay at the start + 120 it
    // last showed.
    mirror.Close();
    meta->Data().AddCurrency(CurrencyType::Soft, 30, CurrencySource::Earned);
    Count(1.0f);
    EXPECT_EQ(mirror.Value(), start + 120) << "a closed window's mirror no longer follows";
}

TEST_F(HudOffers, TheHallsButtonTogglesTheHallsViewOnceItsAnimationIsOver) {
    ASSERT_FALSE(meta->HasFlag(MetaFlag::ShowingHalls));
    // The first pair of brackets fetches the event and the second raises it.
    MetaHUD::PressedShowHalls()();
    EXPECT_TRUE(meta->HasFlag(MetaFlag::ShowingHalls));
    EXPECT_TRUE(meta->HasFlag(MetaFlag::PlayingHallsAnimation));
    // No frame has run since the first press, so the animation flag is still set. A toggle obeyed
    // at once would have cleared ShowingHalls.
    MetaHUD::PressedShowHalls()();  // while it plays, a second press waits its turn
    EXPECT_TRUE(meta->HasFlag(MetaFlag::ShowingHalls));
}

}  // namespace
}  // namespace vh
