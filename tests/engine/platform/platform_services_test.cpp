/*
 * Exercises the local store, rewarded video, link opener, share sheet and clipboard, then the
 * device facts. Store and video requests wait in line until the test settles them through Answer
 * or Finish. Their callbacks belong to a vh::Owned, whose lifetime decides whether an outcome is
 * delivered. Store, video, links and share sheet all write into a shared OutsideCalls, which the
 * tests compare with what they asked for.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"
#include "support/engine/temp_folder.h"

namespace {

TEST(PlatformServices, StoreAndVideoWaitForTheGamesAnswerAndRecordEveryCall) {
    vh::OutsideCalls calls;
    vh::LocalStore store(calls, {{"gems_small", "$0.99", 0.99}});
    EXPECT_EQ(store.FindProduct("gems_small")->priceText, "$0.99");
    EXPECT_DOUBLE_EQ(store.FindProduct("gems_small")->price, 0.99);
    EXPECT_FALSE(store.FindProduct("nothing"));

    vh::Owned owner;
    // Both callbacks append to one vector, so the comparison below checks the order of the answers
    // as well as their values.
    std::vector<vh::PurchaseOutcome> outcomes;
    std::vector<std::string> asked;
    store.onAsk = [&](const vh::Product& product) { asked.push_back(product.id); };
    store.Purchase("gems_small", owner, [&](vh::PurchaseOutcome o) { outcomes.push_back(o); });
    // The same product again is a second request, not a duplicate to merge: Answer(true) settles
    // the first as Bought, Answer(false) the second as Cancelled.
    store.Purchase("gems_small", owner, [&](vh::PurchaseOutcome o) { outcomes.push_back(o); });
    EXPECT_EQ(store.Waiting(), "gems_small");
    EXPECT_TRUE(outcomes.empty());
    store.Answer(true);
    store.Answer(false);
    store.Answer(true);  // nothing waits: no call
    EXPECT_EQ(outcomes,
              (std::vector<vh::PurchaseOutcome>{vh::PurchaseOutcome::Bought, vh::PurchaseOutcome::Cancelled}));
    EXPECT_EQ(asked.size(), 2u);

    vh::LocalRewardedVideo video(calls);
    std::vector<vh::VideoOutcome> watched;
    {
        // This owner dies at the end of the block while its request still waits. The request keeps
        // its place in line, so the first Finish uses it up silently and the second reaches
        // "revive".
        vh::Owned gone;
        video.Show("chest", gone, [&](vh::VideoOutcome o) { watched.push_back(o); });
    }
    video.Show("revive", owner, [&](vh::VideoOutcome o) { watched.push_back(o); });
    video.Finish(true);  // its owner is gone: no call
    video.Finish(false);
    EXPECT_EQ(watched, (std::vector<vh::VideoOutcome>{vh::VideoOutcome::ClosedEarly}));

    vh::LocalLinkOpener links(calls, false);
    links.Open("https://example.org/rules");

    // Take hands over the record and leaves the shared one empty, as the last check confirms. The
    // "chest" ad is in it even though its owner got no outcome.
    const vh::OutsideCalls taken = calls.Take();
    EXPECT_EQ(taken.purchases, (std::vector<std::string>{"gems_small", "gems_small"}));
    EXPECT_EQ(taken.ads, (std::vector<std::string>{"chest", "revive"}));
    EXPECT_EQ(taken.links, (std::vector<std::string>{"https://example.org/rules"}));
    EXPECT_TRUE(calls.Empty());
}

TEST(PlatformServices, TheShareSheetSavesTheFileAndSaysWhere) {
    vh::test::TempFolder folder;
    vh::OutsideCalls calls;
    vh::LocalShareSheet share(calls, folder.File("shared"));
    const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G'};
    const auto where = share.Share("../../comic.png", bytes);  // only the file name is kept
    ASSERT_TRUE(where);
    // Nothing in the test creates "shared", so the share sheet has to make the folder itself.
    EXPECT_EQ(*where, folder.File("shared") + "/comic.png");
    // The hex escape stops at P, which is no hex digit, so this text is the same four bytes as
    // above.
    EXPECT_EQ(folder.Read("shared/comic.png"), std::string("\x89PNG"));
    EXPECT_EQ(calls.shares, (std::vector<std::string>{*where}));

    vh::MemoryClipboard clipboard;
    clipboard.SetText("ABC-123");
    EXPECT_EQ(clipboard.Text(), "ABC-123");
}

TEST(PlatformServices, TheDeviceIdIsMadeOnceAndKept) {
    vh::test::TempFolder folder;
    const auto first = vh::DeviceFacts::FromSystem("1.0", folder.File("device-id"));
    // The same path is passed twice: the second call has to pick up the id the first one left
    // there.
    const auto second = vh::DeviceFacts::FromSystem("1.0", folder.File("device-id"));
    EXPECT_EQ(first.deviceId.size(), 32u);
    EXPECT_EQ(first.deviceId, second.deviceId);
    EXPECT_EQ(first.appVersion, "1.0");
    EXPECT_EQ(first.systemLanguage.empty(), false);
}

}  // namespace
