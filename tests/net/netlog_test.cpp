// The developers' diagnostics: three categories, all quiet unless enabled.
#include <gtest/gtest.h>

#include "bot/botlog.h"
#include "netlog.h"

// Checks each logging category against the name at the same index, so the two arrays must keep the
// same order.
TEST(Diagnostics, ThreeCategoriesQuietByDefault) {
    const QLoggingCategory* categories[] = {&lcNet(), &lcDefs(), &lcBot()};
    const char* names[] = {"glyphquest.net", "glyphquest.defs", "glyphquest.bot"};
    for (int i = 0; i < 3; ++i) {
        // Compares the characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(categories[i]->categoryName(), names[i]);
        EXPECT_FALSE(categories[i]->isDebugEnabled()) << names[i];
        EXPECT_FALSE(categories[i]->isInfoEnabled()) << names[i];
    }
}
