/*
 * Loads the fixture balance and texts and expects silence, so warnings elsewhere come from what
 * those cases spoil.
 */
#include <gtest/gtest.h>

#include "balance/balance_fixture.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

TEST(BalanceLoader, FixtureLoadsWithoutAWord) {
    test::LogCapture log;
    test::FixtureBalance balance;
    test::FixtureTexts texts(Language::En);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    EXPECT_EQ(balance->_version, 1);
}

}  // namespace
}  // namespace vh
