#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"

namespace {

struct Thing : vh::Owned {
    int value = 1;
    void Kill() { EndLifetime(); }
};

TEST(Handles, RefReadsNullOnceItsObjectEnds) {
    auto thing = std::make_unique<Thing>();
    vh::Ref<Thing> ref = thing.get();
    EXPECT_EQ(ref->value, 1);
    thing->Kill();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW((void)ref->value, vh::NullHandleError);
    vh::Ref<Thing> gone;
    EXPECT_THROW((void)*gone, vh::NullHandleError);
    thing.reset();
    EXPECT_FALSE(ref);
}

TEST(Handles, ACopyHasALifeOfItsOwn) {
    Thing a;
    Thing b = a;
    vh::Ref<Thing> ra = &a;
    vh::Ref<Thing> rb = &b;
    a.Kill();
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
}

TEST(Signals, SnapshotOrderNestingAndOwners) {
    vh::Signal<int> signal;
    std::vector<int> seen;
    auto owner = std::make_unique<Thing>();
    signal.Connect(*owner, [&](int v) { seen.push_back(100 + v); });
    vh::Connection second;
    bool nested = false;
    signal.Connect([&](int v) {
        seen.push_back(200 + v);
        if (!nested) {
            nested = true;
            signal.Connect([&](int w) { seen.push_back(300 + w); });  // added mid-raise: skipped this time
            signal(v + 1);                                             // nested raise reaches all before going on
        }
        second.Disconnect();  // removed mid-raise: not called afterwards
    });
    second = signal.Connect([&](int v) { seen.push_back(400 + v); });
    signal(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 201, 102, 202, 302}));
    seen.clear();
    owner.reset();
    signal(5);
    EXPECT_EQ(seen, (std::vector<int>{205, 305}));
}

TEST(Signals, AHandlerThatEndsTheSignalsHolderLeavesTheRaiseToFinishOverItsSnapshot) {
    // A button's press that closes and destroys its window: the raise goes on, and nothing of the gone signal is
    // read afterwards (the sanitized build sees any read).
    struct Holder {
        vh::Signal<> pressed;
    };
    auto holder = std::make_unique<Holder>();
    int after = 0;
    holder->pressed.Connect([&] { holder.reset(); });
    holder->pressed.Connect([&] { ++after; });
    (*holder).pressed();
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(after, 1);
}

}  // namespace
