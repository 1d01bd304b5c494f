// The surroundings every test program runs in, set before main so that they reach the programs it starts (the
// driver) as well. A variable already set is left as it is, so a run can still choose its own.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        // Windows and sound are for people; the tests draw offscreen and play into nothing.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The software renderer starts a thread per core in every program that draws; with the tests running side
        // by side that is hundreds of threads fighting over the same cores.
        ::setenv("LP_NUM_THREADS", "3", 0);
    }
};

const TestEnvironment kEnvironment;

}  // namespace
