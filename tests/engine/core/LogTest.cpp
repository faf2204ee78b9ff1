/*
 * Makes an assertion fail on purpose and checks that the program goes on, that one error is
 * recorded, and that the log names the file, function and line of the call.
 */
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Logging : public EngineTest {};

TEST_F(Logging, AFailedAssertionCarriesOnAndSaysWhereItStands)
{
    EXPECT_TRUE(verify(true, "never shown"));
    // The line of the verify call just below; the two must stay next to each other.
    const int line = __LINE__ + 1;
    const bool held = verify(1 + 1 == 3, "1 + 1 == 3");

    EXPECT_FALSE(held);
    EXPECT_THAT(takeErrors(), ElementsAre("Assert failed: 1 + 1 == 3"));
    EXPECT_THAT(log().back(), testing::AllOf(HasSubstr("LogTest.cpp"), HasSubstr("function:TestBody"),
                                             testing::EndsWith(" line:" + std::to_string(line))));
}

} // namespace
