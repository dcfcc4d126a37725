/*
 * Puts each request into a shared state and starts it at once. The pivot is what marks a request
 * for a picture.
 */
#include "Engine/Net/Download.h"

#include "Engine/Net/Downloader.h"

namespace Engine {

Download Download::Bytes(const std::string& url, const DownloadLimits& limits)
{
    return Download({url, limits});
}

Download Download::Picture(const std::string& url, Vec2 pivot, const DownloadLimits& limits)
{
    return Download({url, limits, pivot});
}

Download::Download(State request) : m_State(std::make_shared<State>(std::move(request)))
{
    Downloader::Get().Start(*this);
}

} // namespace Engine
