/*
 * Plays two library clips through one player component and judges it by the AudioSource components
 * found on its object. Sources are listed in the order in which they were added, so an index names
 * the same source throughout a test. Time passes only when the stage is stepped, which is how
 * clips end and fades advance.
 */
#include "Tool/ClipPlayer.h"

#include "Engine/Content/Library.h"
#include "Support/Stage.h"

using namespace Engine;
using namespace testing;
using enum Tool::ClipPlayer::PlayType;
using enum Tool::ClipPlayer::AudioType;

namespace {

struct ClipPlaying : Testing::Stage {
    std::vector<AudioSource*> Sources() const { return player.Object().FindAll<AudioSource>(); }
    void AwaitSilence()
    {
        ASSERT_TRUE(StepUntil([&] { return std::ranges::none_of(Sources(), &AudioSource::IsPlaying); }, 600));
    }

    Tool::ClipPlayer& player = CreateObject("Sounds").Add<Tool::ClipPlayer>();
    // Any two clips will do.
    const std::string a = Library::Get().Paths(Library::kClips).at(0), b = Library::Get().Paths(Library::kClips).at(1);
};

TEST_F(ClipPlaying, AddsASourceOnlyForASoundThatOverlaps)
{
    player.Play(a, false, OnlyOne);
    player.Play(a, false, OnlyOne);
    EXPECT_THAT(Sources(), SizeIs(1));
    player.Play(a, false, NoLimit);
    player.Play(a, true, OnShot);
    EXPECT_THAT(Sources(), SizeIs(3));

    AwaitSilence();
    player.Play(b);
    // All three sources are idle after the silence. b took the first, so a has to settle for
    // another idle one, and the count stays at 3.
    player.Play(a);
    EXPECT_THAT(Sources(), SizeIs(3));
    EXPECT_EQ(Sources()[0]->clip->Path(), b) << "a has lost this source to b, and must not take it back";
    EXPECT_TRUE(Sources()[0]->IsPlaying() && Sources()[1]->IsPlaying());
}

TEST_F(ClipPlaying, KeepsAVolumeForEachType)
{
    player.Play(a, true, OnlyOne, back);
    player.Play(b, true, OnlyOne, effect);
    player.SetVoice(effect, 0.5f);
    player.Play(a, true, OnlyOne, effect); // its source stays one of the background
    player.Play(b, true, NoLimit, effect);

    const auto at = [](float volume) { return Field(&AudioSource::volume, volume); };
    // The first source was made for the background and keeps volume 1. The two that b uses follow
    // the effect volume.
    EXPECT_THAT(Sources(), ElementsAre(at(1), at(0.5f), at(0.5f)));
}

TEST_F(ClipPlaying, FadesAClipOutAndPlaysItAtFullVolumeAgain)
{
    player.Play(a, true);
    player.Play(b, true);
    player.Stop(a, 1);
    StepSeconds(0.5);
    AudioSource& source = *Sources()[0];
    // Halfway through the one-second fade the clip still sounds, at a reduced volume. At 1.1
    // seconds it has stopped.
    EXPECT_TRUE(source.IsPlaying() && source.volume < 0.6f && source.volume > 0);
    StepSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Sources()[1]->IsPlaying());

    player.Play(a);
    EXPECT_EQ(source.volume, 1);
}

TEST_F(ClipPlaying, LeavesForgottenSourcesAlone)
{
    player.Play(a);
    AwaitSilence();
    player.ClearNoUse();
    player.Play(a, true);
    // The source in use survives this call, so the next Play finds it again and adds no third one.
    player.ClearNoUse();
    player.Play(a, true);
    EXPECT_THAT(Sources(), SizeIs(2));

    player.SetVoice(effect, 0.5f);
    player.DestroyAll();
    player.Play(a);
    ASSERT_THAT(Sources(), SizeIs(3));
    // DestroyAll makes the player forget the looping source but does not silence it.
    EXPECT_TRUE(Sources()[1]->IsPlaying());
    EXPECT_EQ(Sources()[2]->volume, 1);
}

TEST_F(ClipPlaying, ReportsAMissingClip)
{
    player.Play("Audio/none");
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("no audio:Audio/none"));
    EXPECT_THAT(Sources(), IsEmpty());
}

} // namespace
