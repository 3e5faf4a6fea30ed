// Whether a counter's disc shows on a window's ground by itself, or needs a ring.
#include "setup/historyshade.h"

#include <gtest/gtest.h>

namespace {

// The names read as sentences because they are streamed into the failure message.
struct ShowsCase {
    const char* name;
    ColourValue mark;
    ColourValue ground;
    bool shows;
};

TEST(HistoryShade, AMarkShowsByContrastOrByColour) {
    const ColourValue darkGround = colourValue(53, 53, 53);
    const ColourValue lightGround = colourValue(239, 239, 239);
    // Yellow is close to the light ground in red and green, 255 against 239, and far off only in
    // blue, 0 against 239, yet it must show. The last row sets a colour on itself, the case with
    // no difference at all.
    const ShowsCase cases[] = {
        {"black on the dark ground", colourValue(0, 0, 0), darkGround, false},
        {"olive on the dark ground", colourValue(128, 128, 0), darkGround, false},
        {"red on the dark ground", colourValue(255, 0, 0), darkGround, true},
        {"black on the light ground", colourValue(0, 0, 0), lightGround, true},
        {"yellow on the light ground, by colour", colourValue(255, 255, 0), lightGround, true},
        {"the ground itself", lightGround, lightGround, false},
    };
    for (const ShowsCase& c : cases)
        EXPECT_EQ(historyshade::showsOn(c.mark, c.ground), c.shows) << c.name;
}

}  // namespace
