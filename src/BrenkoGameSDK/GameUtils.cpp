#include "BrenkoGameSDK/GameUtils.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/Decoding.h"
#include "Engine/Net/Download.h"

#include <md5.h>

using namespace Engine;

namespace BrenkoGameSDK {

Routine GameUtils::GetTextureRequest(std::string uri, std::function<void(const std::string&)> act)
{
    Log::Info("http: 发送请求:{}", uri);
    const Download download = Download::Bytes(uri);
    co_await download;
    if (download.Failed()) {
        Log::Error("{}\n{:.{}}", download.Error(), download.Body(), TovaldSDK::HTTPTools::kLoggedBodyLength);
        co_return;
    }
    Log::Info("已加载图片");
    act(download.Body());
}

Pixels GameUtils::GetTexture2D(std::string_view bytes)
{
    constexpr int kBlankSize = 10;
    Pixels pixels = DecodeImage(bytes);
    return pixels.IsEmpty() ? Pixels(kBlankSize, kBlankSize) : std::move(pixels);
}

std::string GameUtils::GetMD5String(std::string_view code)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(code.data()), code.size(), digest);
}

void GameUtils::ResourcesAsync(std::string path, std::function<void(const Template&)> act)
{
    static const Lifetime forever;
    if (act)
        Resources::LoadTemplateAsync(forever, std::move(path), std::move(act));
}

} // namespace BrenkoGameSDK
