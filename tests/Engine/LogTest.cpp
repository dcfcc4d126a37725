/*
 * Checks that a recorder hands out the lines of its level once, with braces in arguments kept as
 * plain text.
 */
#include "Engine/Core/Log.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Log, ARecorderGetsTheLinesOfItsLevelOnce)
{
    Log::Recorder warnings(Log::Level::Warning);
    Log::Info("not this");
    Log::Warning("{} left", "{3}");

    EXPECT_THAT(warnings.Take(), testing::ElementsAre("{3} left"));
    EXPECT_THAT(warnings.Take(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
