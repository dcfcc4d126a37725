#pragma once

#include <cstdlib>
#include <filesystem>

namespace Testing {

/// An empty folder of a test's own, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        if (!mkdtemp(m_Path.data()))
            throw std::runtime_error("cannot make " + m_Path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }

    std::string operator/(std::string_view name) const { return m_Path + '/' + std::string(name); }

private:
    std::string m_Path = std::filesystem::temp_directory_path() / "brenko-XXXXXX";
};

} // namespace Testing
