/*
 * Playing takes a clip from the cache or the resources, picks a source for it, sets the volume of
 * its type and starts it. The list owns the source records, while the maps by name and by type
 * point into it, which works because a std::list never moves its elements. A record must therefore
 * leave both maps, through Unassign, before it is given to another clip or erased.
 */
#include "Tool/ClipPlayer.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tween.h"

#include <algorithm>

namespace Tool {

using namespace Engine;

void ClipPlayer::Play(const std::string& name, bool loop, PlayType type, AudioType aType)
{
    const AudioClipPtr clip = FindClip(name);
    if (!clip) {
        Log::Error("no audio:{}", name);
        return;
    }

    const MAudioSource& chosen = SourceFor(name, type, aType);
    // This comes after SourceFor, which may have reused the last quiet source of this same clip
    // and so dropped its cache entry.
    audioDic[name] = clip;
    AudioSource& source = chosen.mAS;
    source.volume = GetVoice(chosen.aType);
    source.clip = clip;
    source.loop = loop;
    if (type == PlayType::OnShot)
        source.PlayOneShot(clip);
    else
        source.Play();
}

AudioClipPtr ClipPlayer::FindClip(const std::string& name) const
{
    const auto cached = audioDic.find(name);
    return cached != audioDic.end() ? cached->second : Resources::LoadClip(name);
}

ClipPlayer::MAudioSource& ClipPlayer::SourceFor(const std::string& name, PlayType type, AudioType aType)
{
    // A source that already has this clip is taken even while it plays, and it stays filed under
    // the type it was first given.
    if (type == PlayType::OnlyOne && asDic.contains(name))
        return *asDic[name].front();

    auto source = std::find_if_not(asList.begin(), asList.end(), std::mem_fn(&MAudioSource::IsPlay));
    if (source == asList.end())
        source = asList.insert(asList.end(), {Object().Add<AudioSource>()});
    else
        Unassign(*source);

    source->clipName = name;
    source->aType = aType;
    asDic[name].push_back(&*source);
    audioTypeDic[aType].push_back(&*source);
    return *source;
}

void ClipPlayer::Unassign(MAudioSource& source)
{
    // The record's own name and type are the keys here, so this must run before either is
    // overwritten.
    std::erase(audioTypeDic[source.aType], &source);
    std::erase(asDic[source.clipName], &source);
    // SourceFor takes the front of a list as soon as the name is present, so an emptied list has
    // to go.
    if (asDic[source.clipName].empty()) {
        asDic.erase(source.clipName);
        audioDic.erase(source.clipName);
    }
}

void ClipPlayer::Stop(const std::string& name, float Fadeout)
{
    if (!asDic.contains(name))
        return;
    for (const MAudioSource* source : asDic[name]) {
        // The callback holds the audio source and not the record, which may be erased before the
        // fade ends.
        if (source->IsPlay())
            FadeVolume(source->mAS, 0, Fadeout).OnComplete([faded = source->mAS] { faded->Stop(); });
    }
}

void ClipPlayer::SetVoice(AudioType type, float v)
{
    // Quiet sources are passed over below, as they pick this value up at their next Play.
    voiceDic[type] = v;
    for (const MAudioSource* source : audioTypeDic[type]) {
        if (source->IsPlay())
            source->mAS->volume = v;
    }
}

void ClipPlayer::ClearNoUse()
{
    for (auto source = asList.begin(); source != asList.end();) {
        if (source->IsPlay()) {
            ++source;
            continue;
        }
        Unassign(*source);
        source->mAS->clip = nullptr;
        source = asList.erase(source);
    }
}

void ClipPlayer::DestroyAll()
{
    // This puts the volumes back to 1, because GetVoice fills in a missing type with that.
    voiceDic.clear();
    asDic.clear();
    audioTypeDic.clear();
    asList.clear();
    audioDic.clear();
}

void ClipPlayer::Preload(std::span<const char* const> paths)
{
    for (const char* path : paths)
        Resources::LoadClip(path);
}

} // namespace Tool
