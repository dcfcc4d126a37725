#pragma once

#include "Server/Options.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>

namespace Server {

/// Calls `action` later, on the server's thread. It cannot be cancelled: an action checks that it is still wanted.
void After(asio::io_context& io, Duration wait, auto action)
{
    auto timer = std::make_shared<asio::steady_timer>(io, wait);
    timer->async_wait([timer, action](std::error_code) { action(); });
}

} // namespace Server
