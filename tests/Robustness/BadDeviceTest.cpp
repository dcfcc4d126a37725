/*
 * Plays every listed game without an audio device and with a data folder that takes no writes,
 * then lifts the obstacle and checks that the preferences are saved. PoorDevice is the first base
 * of BadDevice, so the driver setting and the scratch folder exist before ServedStage is
 * constructed with them.
 */
#include "Engine/Audio/Speaker.h"
#include "Engine/Os/Preferences.h"
#include "Robustness/ServedStage.h"
#include "Support/ScratchFolder.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

using namespace testing;

namespace {

enum class Folder { Full, Unwritable };

/// Set up before the client starts: no audio device, and a data folder that takes nothing.
struct PoorDevice : WithParamInterface<Folder> {
    PoorDevice()
    {
        setenv("SDL_AUDIODRIVER", "none", /*replace=*/1);
        // Permissions would not hold back root, but a file in the folder's place does.
        if (GetParam() == Folder::Unwritable)
            std::ofstream(scratch / "data");
    }
    ~PoorDevice() override { unsetenv("SDL_AUDIODRIVER"); }

    Testing::ScratchFolder scratch;
};

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        // Only the soft limit falls to 0. The hard limit stays, because an unprivileged process
        // could not raise it again.
        const rlimit none{0, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Usual);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Usual{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit falls. By
    // default it would end the process; ignored, it lets the write fail with an error.
    sighandler_t m_Handler = std::signal(SIGXFSZ, SIG_IGN);
};

class BadDevice : public PoorDevice, public Testing::ServedStage {
protected:
    BadDevice() : ServedStage(Hurried(/*playSeconds=*/8), {.dataFolder = scratch / "data", .audible = true}) {}
};

TEST_P(BadDevice, PlaysEveryGameAndSavesWhenItCanAgain)
{
    std::optional<FullDisk> disk;
    if (GetParam() == Folder::Full)
        disk.emplace();

    Engine::Preferences::SetInt("unsaved", 1);
    for (const Testing::ListedGame& game : Testing::GameTable()) {
        SCOPED_TRACE(game.id);
        Start(game.id, Testing::Road::Match);
        PlayAtRandom(4);
        VisitBackground(1);
        PlayToTheResult();
        Leave();
    }
    EXPECT_FALSE(Engine::Speaker::Find());
    disk.reset();
    // Each alone would pass on an empty list, so Contains demands at least one failed write.
    EXPECT_THAT(Testing::TakeErrors(), AllOf(Contains(HasSubstr("cannot be written")),
                                             Each(AnyOf(HasSubstr("cannot be written"), StartsWith("tcp:")))));

    // Clears away the file that blocks the folder. A folder with something left in it would make
    // this throw.
    std::filesystem::remove(scratch / "data");
    VisitBackground(1);
    EXPECT_TRUE(std::filesystem::exists(scratch / "data/preferences.json"));
}

INSTANTIATE_TEST_SUITE_P(, BadDevice, Values(Folder::Full, Folder::Unwritable),
                         [](const auto& each) { return std::string(Engine::NameOf(each.param)); });

} // namespace
