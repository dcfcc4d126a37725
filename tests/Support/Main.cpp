/*
 * Runs the tests with a listener that turns logged errors into failures. TakeErrors() empties one
 * shared recorder, so what a test takes itself is not counted against it.
 */
#include "Engine/Core/Log.h"
#include "Support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Testing {

std::vector<std::string> TakeErrors()
{
    // Recording begins with the first call, which the listener makes before the first test's body.
    static Engine::Log::Recorder recorder(Engine::Log::Level::Error);
    return recorder.Take();
}

namespace {

class FailOnLoggedErrors final : public testing::EmptyTestEventListener {
    // Drops what was logged between tests.
    void OnTestStart(const testing::TestInfo&) override { TakeErrors(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& error : TakeErrors())
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
};

} // namespace
} // namespace Testing

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (!std::getenv("BRENKO_TEST_LOG"))
        Engine::Log::PrintFrom(Engine::Log::Level::Error);
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
