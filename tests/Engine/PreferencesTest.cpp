/*
 * Checks that preferences outlive the runtime that took them, and that file trouble costs no more
 * than it must. Tests set values through the static calls, then restart the runtime on the same
 * folder or read the file itself. Nearly all rely on the runtime saving by itself: when it ends,
 * goes to the background or changes scene.
 */
#include "Engine/Os/Preferences.h"

#include "Engine/Content/Library.h"
#include "Support/ScratchFolder.h"
#include "Support/Stage.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string TextOf(const std::string& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct PreferenceStore : testing::Test {
    void Restart()
    {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = folder});
    }
    void SetUp() override { Restart(); }

    // Declared before the runtime, so the runtime is destroyed first and can still write into the
    // folder.
    Testing::ScratchFolder scratch;
    const std::string folder = scratch / "data", file = folder + "/preferences.json";
    std::optional<Runtime> runtime;
};

TEST_F(PreferenceStore, KeepsValuesAndTheirKindsForTheNextRun)
{
    Preferences::SetInt("best", -7);
    Preferences::SetFloat("volume", 2);
    // JSON has no NaN, and the lone byte 0xFF below is not valid UTF-8. Neither may keep the other
    // values from being read back.
    Preferences::SetFloat("nonsense", NAN);
    Preferences::SetString("game", "<a b=\"方块\">\n");
    Preferences::SetString("bytes", "\xff");
    Preferences::SetInt("gone", 1);
    Restart();
    // The key is in the file by now, so the deletion itself must be saved too.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("best"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetString("game"), "<a b=\"方块\">\n");
    EXPECT_EQ(Preferences::GetInt("game", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("best"));
}

TEST_F(PreferenceStore, IsWrittenOnLeavingTheForegroundOrTheScene)
{
    Preferences::SetInt("first", 1);
    runtime->Post(AppEvent::Background);
    runtime->Frame(0);
    EXPECT_THAT(TextOf(file), HasSubstr("first"));

    Preferences::SetInt("second", 2);
    Library::Get().Define(Library::kScenes, "Next", "[]");
    Scenes::Load("Next");
    runtime->Frame(0);
    EXPECT_THAT(TextOf(file), HasSubstr("second"));
}

TEST_F(PreferenceStore, SetsADamagedFileAside)
{
    std::filesystem::create_directories(folder);
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": {}})", R"({"a": 1, "b": 4294967296})"}) {
        SCOPED_TRACE(damaged);
        std::ofstream(file) << damaged;
        // The old runtime ends after the file was damaged. With nothing changed it must not write,
        // or the damage would be gone before the new one reads it.
        Restart();
        EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("is damaged")));
        // Where "a" itself is readable it is dropped too: a file is taken whole or not at all.
        // 4294967296 is 2^32, too big for a 32-bit int.
        EXPECT_FALSE(Preferences::HasKey("a") || std::filesystem::exists(file));
        EXPECT_EQ(TextOf(file + ".damaged"), damaged);
    }
}

TEST_F(PreferenceStore, KeepsTheOldFileWhenTheDiskFillsUpAndTriesAgainLater)
{
    Preferences::SetInt("best", 1);
    Preferences::Save();
    const std::string before = TextOf(file);

    constexpr rlim_t kRoom = 1 << 20;
    Preferences::SetString("game", std::string(2 * kRoom, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, which may be raised again later. The 2 MiB string cannot fit
    // into 1 MiB.
    const rlimit tight{kRoom, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(TextOf(file), before);
    // No half-written file may stay beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    Restart();
    // The value stayed in memory after the failed save, and the restart wrote it.
    EXPECT_TRUE(Preferences::HasKey("game"));
}

} // namespace
