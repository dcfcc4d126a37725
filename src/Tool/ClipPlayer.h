#pragma once

#include "Engine/Audio/AudioSource.h"

#include <list>
#include <map>
#include <span>

namespace Tool {

/// Plays clips by their resource path, on sources that it adds to its object and reuses once they are quiet.
/// Each game has one under a name of its own: `class AudioMgr final : public Tool::ClipPlayer {};`
class ClipPlayer : public Engine::Component {
public:
    enum class PlayType {
        OnlyOne, // playing the clip again restarts it
        NoLimit, // it may overlap itself
        OnShot,  // likewise, and it never loops
    };
    enum class AudioType { back, effect };

    /// A path with no clip is logged as an error.
    void Play(const std::string& name, bool loop = false, PlayType type = PlayType::OnlyOne,
              AudioType aType = AudioType::effect);
    /// Fades the clip's sources out over that many seconds, and then stops whatever they play by then.
    void Stop(const std::string& name, float Fadeout);

    /// The volume of a type; 1 until it is set.
    float GetVoice(AudioType type) { return voiceDic.try_emplace(type, 1).first->second; }
    void SetVoice(AudioType type, float v);

    // What these two forget stays on the object, and what is playing plays on.
    void ClearNoUse();
    void DestroyAll();
    /// Reads these clips now, so that none is read in the middle of play. They stay until the scene changes.
    static void Preload(std::span<const char* const> paths);

private:
    struct MAudioSource {
        bool IsPlay() const { return mAS->IsPlaying(); }

        Engine::Ref<Engine::AudioSource> mAS;
        std::string clipName;
        AudioType aType = AudioType::effect;
    };

    Engine::AudioClipPtr FindClip(const std::string& name) const;
    MAudioSource& SourceFor(const std::string& name, PlayType type, AudioType aType);
    void Unassign(MAudioSource& source);

    std::map<AudioType, float> voiceDic;
    std::list<MAudioSource> asList; // in the order made; each is in one list of each of the next two maps
    std::map<std::string, std::vector<MAudioSource*>> asDic; // no list is empty
    std::map<AudioType, std::vector<MAudioSource*>> audioTypeDic;
    std::map<std::string, Engine::AudioClipPtr> audioDic; // the clips that have a source
};

} // namespace Tool
