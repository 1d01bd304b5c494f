// Tests here open and close displays of their own. One hidden display stays open for the whole process, so the
// system's GL driver is never unloaded between them and the leak checker can still see whose memory is whose.
#include <gtest/gtest.h>

#include "support/engine/shared_display.h"

namespace {

class GlDriverStaysLoaded final : public ::testing::Environment {
public:
    void SetUp() override { (void)vh::test::SharedDisplay(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GlDriverStaysLoaded);

}  // namespace
