/*
 * Checks that the currency cheats change whatever GameData the Cheats::PlayerData hook returns,
 * and that with no hook set they do nothing.
 */
#include <gtest/gtest.h>

#include "app/devtools/cheats.h"
#include "school_model/meta/game_data.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

class CurrencyCheats : public test::SchoolTest {
protected:
    void TearDown() override { Cheats::Reset(); }
};

TEST_F(CurrencyCheats, TheyChangeTheRunningSchoolsCurrenciesAndNothingWithoutOne) {
    Cheats::AddTickets();  // no school yet: nothing to change, and no fault
    Cheats::EmptyMoney();

    GameData data;
    Cheats::PlayerData = [&data] { return &data; };
    const int food = data.GetCurrency(CurrencyType::Food);
    Cheats::AddFood();
    EXPECT_EQ(data.GetCurrency(CurrencyType::Food), food + 100000);

    // Soft is emptied before the addition, so the exact 10000 below holds whatever amount a new
    // GameData starts with.
    Cheats::EmptyMoney();
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), 0);
    Cheats::AddMoney10000();
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), 10000);
    Cheats::EmptyMoney();
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), 0);
}

}  // namespace
}  // namespace vh
