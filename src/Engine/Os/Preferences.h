#pragma once

#include "Engine/Core/Service.h"

#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Values that last from one run to the next. A key that is missing, or holds another kind, reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    /// With no folder they last for this run only.
    explicit Preferences(std::string folder);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    static bool HasKey(std::string_view key) { return Get().m_Values.contains(key); }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now. It happens by itself at a scene change, on leaving the foreground and at the end.
    static void Save();
    /// The application's data folder; empty if it has none.
    static const std::string& Folder() { return Get().m_Folder; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    static T ValueOr(std::string_view key, T fallback);
    static void Set(std::string_view key, Value value);

    std::string File() const { return m_Folder + "/preferences.json"; }
    void Load();
    std::string Text() const;

    std::string m_Folder;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Changed = false;
};

} // namespace Engine
