#include "Server/ImageHost.h"

#include <fmt/core.h>
#include <httplib.h>

#include <filesystem>

#if __has_feature(thread_sanitizer)
// The system's HTTP library is not instrumented, so the guards of its static locals are invisible, and two first
// requests look like a race.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so";
}
#endif

namespace Server {
namespace {

constexpr const char* kHost = "127.0.0.1";

} // namespace

ImageHost::ImageHost(int port) : m_Http(std::make_unique<httplib::Server>()), m_Port(port)
{
    const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "Assets";
    if (!m_Http->set_mount_point("/icons", assets / "Brenko_Platform/Resources/UI/Icons") ||
        !m_Http->set_mount_point("/", assets / "StandIn"))
        throw std::runtime_error(fmt::format("no baked pictures in {}", assets.string()));

    // An idle connection would hold up the stop.
    m_Http->set_keep_alive_max_count(1);
    // The library's default lets two servers share a port without a word.
    m_Http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        m_Port = m_Http->bind_to_any_port(kHost);
    if (m_Port < 0 || (port != 0 && !m_Http->bind_to_port(kHost, port)))
        throw std::runtime_error(fmt::format("cannot serve images on port {}", port));

    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
    // A stop that comes before this is lost.
    while (!m_Http->is_running())
        std::this_thread::yield();
}

ImageHost::~ImageHost()
{
    m_Http->stop();
    m_Thread.join();
}

std::string ImageHost::Url() const
{
    return fmt::format("http://{}:{}", kHost, m_Port);
}

} // namespace Server
