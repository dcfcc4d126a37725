#pragma once

#include "Engine/Content/Library.h"

namespace Engine {

/// Fills bound fields from JSON. A field that the JSON lacks keeps its value; a key that no field claims is an error.
class JsonFields final : public Fields {
public:
    /// References are looked for around `object`; without one there can be none.
    JsonFields(const Json& json, SceneObject* object);

    /// Runs `read` on these fields, and adds the field's name to any error.
    void Read(const std::function<void(Fields&)>& read);
    /// The same for a `bind` that lists a record's fields. The keys in `ignored` are somebody else's.
    void ReadRecord(const std::function<void(Fields&)>& bind, std::initializer_list<std::string_view> ignored = {});
    /// Runs what the fields asked of `CheckWhenLinked`.
    void RunChecks();

private:
    struct Level {
        const Json* json;
        std::string name;
        std::vector<std::string_view> claimedKeys;
    };

    const Json& Current() const { return *m_Levels.back().json; }

    void CheckWhenLinked(const std::function<void()>& check) override { m_Checks.emplace_back(m_Levels, check); }
    bool Enter(std::string_view name) override;
    void EnterItem(size_t index) override;
    void Leave() override { m_Levels.pop_back(); }
    void EndRecord() override;
    void Plain(Value value) override;
    int Choice(int value, std::span<const std::string_view> names) override;
    size_t Length(size_t length) override;
    bool IsPresent(bool present) override;
    Link Reference(Link link, ComponentPicker pick) override;

    std::vector<Level> m_Levels;
    std::vector<std::pair<std::vector<Level>, std::function<void()>>> m_Checks; // each with its field
    SceneObject* m_Object;
};

} // namespace Engine
