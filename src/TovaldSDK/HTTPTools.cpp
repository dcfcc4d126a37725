/*
 * Downloads a picture as a sprite in a routine and shows it on an image. The callback runs only on
 * success; an empty link or a failed download is logged and leaves the image as it was.
 */
#include "TovaldSDK/HTTPTools.h"

#include "Engine/Core/Log.h"
#include "Engine/Net/Download.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace TovaldSDK {

Routine HTTPTools::GetSpriteFormUrl(std::string uri, SpriteCallback act)
{
    if (uri.empty()) {
        Log::Warning("图片请求链接为空!");
        co_return;
    }

    Log::Info("http: 发送图片请求:{}", uri);
    const Download download = Download::Picture(uri, Vec2(0));
    co_await download;
    if (download.Failed()) {
        Log::Warning("{}\n{:.{}}", download.Error(), download.Body(), kLoggedBodyLength);
        co_return;
    }
    Log::Info("加载图片");
    act(download.AsSprite());
}

void HTTPTools::SetSprite(Component& mono, Image& img, std::string url, SpriteCallback act)
{
    // Holds a Ref, since the image may be gone when the download ends; act is then not called
    // either.
    const auto show = [image = Ref<Image>(img), act](const SpritePtr& sprite) {
        if (!image)
            return;
        image->Object().SetActive(true);
        image->sprite = sprite;
        if (act)
            act(sprite);
    };
    mono.StartRoutine(GetSpriteFormUrl(std::move(url), show));
}

} // namespace TovaldSDK
