/*
 * Checks sound from two sides. The silent tests count the frames for which a source says it is
 * playing, which works without a speaker. The audible ones let SDL's disk driver write the mix to
 * a file and compare its last sample with the level expected from clips that hold one constant
 * level. The rest feed in damaged files, which must become empty clips with one logged error each,
 * and loud waves for the limiter.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Library.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Support/ScratchFolder.h"
#include "Support/Stage.h"

#include <SDL_hints.h>

#include <cstring>
#include <fstream>

using namespace Engine;
using namespace testing;

namespace {

/// The bytes of a baked clip of one second that holds one level throughout, so that a mix of such clips is easy to
/// read.
std::string LevelWav(float level)
{
    constexpr int32_t kRate = Speaker::kSampleRate, kBytes = kRate * 2;
    std::string wav;
    // Appends each value with the width of its type, so the int16_t casts below decide the layout
    // of the header.
    const auto put = [&](auto... values) { (wav.append(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    wav += "RIFF";
    // The size in a RIFF header leaves out its own first 8 bytes: 44 bytes of header less 8 are
    // 36, plus the samples.
    put(36 + kBytes);
    wav += "WAVEfmt ";
    // In order: the length of this block, PCM, one channel, samples per second, bytes per second,
    // bytes per sample and bits per sample. Tests below damage these fields by their offset in the
    // file.
    put(16, int16_t{1}, int16_t{1}, kRate, kBytes, int16_t{2}, int16_t{16});
    wav += "data";
    put(kBytes);
    for (int i = 0; i < kRate; ++i)
        put(static_cast<int16_t>(level * INT16_MAX));
    return wav;
}

/// With no bytes, its file is missing.
AudioClipPtr ClipOf(const std::optional<std::string>& bytes, std::string path = "Level")
{
    const Testing::ScratchFolder scratch;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the clip is made from it.
    if (bytes)
        std::ofstream(scratch / "clip.wav", std::ios::binary) << *bytes;
    return std::make_shared<AudioClip>(std::move(path), scratch / "clip.wav");
}

AudioClipPtr LevelClip(float level)
{
    return ClipOf(LevelWav(level));
}

AudioSource& SourceOf(AudioClipPtr clip, bool loop = false)
{
    AudioSource& source = CreateObject("Source").Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

struct Sound : Testing::Stage {
    int FramesUntilQuiet()
    {
        int frames = 0;
        // The limit ends the count for a looping source, which would never fall quiet; a result of
        // 1000 therefore means that it plays on.
        for (; source.IsPlaying() && frames < 1000; ++frames)
            Step();
        return frames;
    }

    AudioSource& source = SourceOf(LevelClip(0));
};

TEST_F(Sound, LastsItsLengthInRealTimeFromItsLastStart)
{
    // Game time stands still, yet the sound has to run out.
    Time::SetScale(0);
    source.Play();
    Step(20);
    // Starts over: had the first 20 frames counted, 40 would be left and not 60.
    source.Play();
    EXPECT_EQ(FramesUntilQuiet(), 60);

    source.loop = true;
    // A one-shot ends after its 60 frames even on a source that loops.
    source.PlayOneShot(source.clip);
    EXPECT_EQ(FramesUntilQuiet(), 60);
    source.Play();
    EXPECT_EQ(FramesUntilQuiet(), 1000);
}

TEST_F(Sound, StandsStillWhilePausedOrInTheBackground)
{
    source.Play();
    Step(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Step(100);
    source.Play();
    runtime.Post(AppEvent::Background);
    Step(100);
    runtime.Post(AppEvent::Foreground);
    // Coming back with a frame of an hour must not use up the clip. Ten frames were played before
    // the pause and this one counts as a single frame, which leaves 60 - 11 = 49.
    runtime.Frame(3600);
    EXPECT_EQ(FramesUntilQuiet(), 49);

    source.Play();
    Step(10);
    source.Pause();
    source.clip = LevelClip(0);
    source.Play();
    EXPECT_EQ(FramesUntilQuiet(), 60) << "another clip starts from its beginning";
}

TEST_F(Sound, FollowsTheActivityOfItsObject)
{
    int starts = 0;
    // The subscription counts only while this object lives, so it is kept in a variable.
    const auto counting = Audio::Played().Connect([&](const AudioClip&) { ++starts; });
    source.PlayOneShot(nullptr);
    source.PlayOneShot(source.clip);
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.playOnActivation = true;
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // The one-shot with a clip and the activation count; the empty one-shot and Play on an
    // inactive object do not.
    EXPECT_EQ(starts, 2);
}

/// A speaker that writes what it plays into a file.
struct Recording {
    // SDL reads the driver and the file name when it opens the audio device, so both must be set
    // before that.
    explicit Recording(const char* driver)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    // Has to stand before `file`, whose initializer uses it.
    Testing::ScratchFolder scratch;
    const std::string file = scratch / "heard.raw";
};

// Bases are built in the order listed: Recording chooses the driver before Stage opens the
// speaker, and its folder outlives the stage.
struct HeardSound : Recording, Testing::Stage {
    explicit HeardSound(const char* driver = "disk") : Recording(driver), Stage({.audible = true}) {}

    bool Hears(float level)
    {
        return WaitUntil([&] {
            // Stays NaN when the file is missing or still shorter than 4 bytes. Comparisons with
            // NaN are false, so the wait goes on.
            float last = NAN;
            std::ifstream(file, std::ios::binary).seekg(-4, std::ios::end).read(reinterpret_cast<char*>(&last), 4);
            return std::abs(last - level) < 0.01f;
        });
    }
};

TEST_F(HeardSound, FollowsItsSourceAndTheApplication)
{
    AudioSource& music = SourceOf(LevelClip(0.8f), true);
    music.Play();
    ASSERT_TRUE(Hears(0.8f));
    music.mute = true;
    ASSERT_TRUE(Hears(0));
    music.mute = false;
    music.volume = 0.5f;
    // The clip's 0.8 times the volume of 0.5.
    ASSERT_TRUE(Hears(0.4f));
    runtime.Post(AppEvent::Background);
    ASSERT_TRUE(Hears(0));
    runtime.Post(AppEvent::Foreground);
    ASSERT_TRUE(Hears(0.4f));
    Destroy(music.Object());
    ASSERT_TRUE(Hears(0));
}

TEST_F(HeardSound, LeavesRoomForMusicInAHailOfShots)
{
    // Silent shots add nothing to the mix but still ask for playback, so the music is heard only
    // if they have not crowded it out.
    for (int i = 0; i < 60; ++i)
        Audio::PlayOneShot(LevelClip(0));
    SourceOf(LevelClip(0.3f), true).Play();
    EXPECT_TRUE(Hears(0.3f));
}

TEST_F(HeardSound, IsTurnedDownRatherThanCutOff)
{
    for (const float level : {0.9f, 0.9f, 0.9f, -0.9f})
        SourceOf(LevelClip(level), true).Play();
    // The levels add up to 0.9 + 0.9 + 0.9 - 0.9 = 1.8, which is brought down to 0.95.
    EXPECT_TRUE(Hears(0.95f));
}

struct NoDevice : HeardSound {
    NoDevice() : HeardSound("none") {}
};

TEST_F(NoDevice, PlaysUnheard)
{
    AudioSource& source = SourceOf(LevelClip(1));
    source.Play();
    Step();
    EXPECT_FALSE(Speaker::Find());
    // A source keeps its own time, so game code that waits for a sound works without a device too.
    EXPECT_TRUE(source.IsPlaying());
}

/// `wav` with the two bytes at that offset holding `value`, least significant first.
std::string With(std::string wav, size_t at, int16_t value)
{
    std::memcpy(wav.data() + at, &value, sizeof value);
    return wav;
}

TEST_F(HeardSound, OfAFileThatTheDecoderRefusesIsEmptyAndNamedInTheLog)
{
    // The offset of the "bytes per sample" field that LevelWav writes as 2.
    constexpr size_t kBlockAlignment = 32;
    AudioSource& source = SourceOf(ClipOf(With(LevelWav(1), kBlockAlignment, 0), "Sounds/Refused"));
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Sounds/Refused")));
    EXPECT_EQ(source.clip->Length(), 0);
    source.Play();
    Step();
    EXPECT_FALSE(source.IsPlaying());

    SourceOf(LevelClip(0.3f), true).Play();
    EXPECT_TRUE(Hears(0.3f)) << "the speaker plays on";
}

/// With the speaker open, and without a device.
struct DamagedSound : Recording, Testing::Stage, WithParamInterface<const char*> {
    // Recording comes first among the bases here as well, so the parameter picks the driver before
    // the speaker opens.
    DamagedSound() : Recording(GetParam()), Stage({.audible = true}) {}
};

TEST_P(DamagedSound, IsAnEmptyClipThatIsNamedInTheLog)
{
    // The header takes 44 bytes, so a cut at 30 falls inside it, while half the file keeps a sound
    // header that promises more samples than follow. Offsets 22 and 24 hold the number of channels
    // and the sample rate.
    const std::string whole = LevelWav(1);
    const std::pair<const char*, std::optional<std::string>> files[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in its header", whole.substr(0, 30)},
        {"cut in its samples", whole.substr(0, whole.size() / 2)},
        {"not a sound", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle r="8"/></svg>)"},
        {"in stereo", With(whole, 22, 2)},
        {"of another rate", With(whole, 24, 22050)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = ClipOf(bytes, "Sounds/Damaged");
        EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Sounds/Damaged")));
        EXPECT_EQ(clip->Length(), 0);

        AudioSource& source = SourceOf(clip);
        source.Play();
        Step();
        EXPECT_FALSE(source.IsPlaying());
        Destroy(source.Object());
    }
    // Shows that the two parameters really cover both situations.
    EXPECT_EQ(Speaker::Find() != nullptr, std::string_view(GetParam()) == "dummy");
}

TEST_P(DamagedSound, CostsASceneOnlyItself)
{
    Library::Get().Define(Library::kClips, "Sounds/Missing", "");
    Library::Get().Define(Library::kScenes, "Assets/Dance", R"([
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "Sounds/Missing", "playOnActivation": true}]},
        {"name": "Floor"}])");
    LoadScene("Assets/Dance");
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Sounds/Missing")));
    EXPECT_EQ(Scenes::Current(), "Assets/Dance");
    // The source still gets a clip object, only an empty one, so code that uses it needs no check
    // for null.
    EXPECT_EQ(The<AudioSource>().clip->Length(), 0);
    Object("Floor");
}

INSTANTIATE_TEST_SUITE_P(, DamagedSound, Values("dummy", "none"), [](const auto& each) {
    return std::string_view(each.param) == "dummy" ? "WithASpeaker" : "WithoutADevice";
});

TEST(Limiter, KeepsTheShapeOfALoudWaveAndLetsGoAfterwards)
{
    std::vector<float> loud(Speaker::kSampleRate), quiet(Speaker::kSampleRate, 0.5f);
    const auto wave = [](size_t i) { return std::sin(static_cast<float>(i) / 10); };
    for (size_t i = 0; i < loud.size(); ++i)
        loud[i] = 4 * wave(i);

    Limiter limiter;
    limiter.Apply(loud);
    // A wave cut off at the limit would have flat tops; this one must match a sine of height 0.95
    // at each sample. The first 100 samples are left out to let the gain settle.
    for (size_t i = 100; i < loud.size(); ++i)
        ASSERT_NEAR(loud[i], 0.95f * wave(i), 0.03f) << i;
    limiter.Apply(quiet);
    // The gain has one second of quiet sound to come back to 1, so only the last sample is
    // compared.
    EXPECT_NEAR(quiet.back(), 0.5f, 0.01f);
}

} // namespace
