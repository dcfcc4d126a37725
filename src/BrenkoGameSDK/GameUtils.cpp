/*
 * Downloads pictures in coroutines, decodes image bytes, and shortens names, hashes text and loads
 * templates. Both downloads share one request routine, which logs a failure and otherwise passes
 * the finished download to a callback.
 */
#include "BrenkoGameSDK/GameUtils.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Drawing/Decoding.h"
#include "Engine/Net/Download.h"
#include "Engine/UI/Image.h"

#include <md5.h>

using namespace Engine;

namespace BrenkoGameSDK {
namespace {

enum class Wanted { File, Picture };

Routine Request(std::string uri, Wanted wanted, std::function<void(const Download&)> act)
{
    Log::Info("http: 发送请求:{}", uri);
    const Download download = wanted == Wanted::Picture ? Download::Picture(uri, Vec2(0)) : Download::Bytes(uri);
    co_await download;
    // Bytes that arrived but are no picture pass this check, so ShowPicture can still put up its
    // blank.
    if (download.Failed() && !download.IsNoPicture()) {
        Log::Error("{}\n{:.{}}", download.Error(), download.Body(), TovaldSDK::HTTPTools::kLoggedBodyLength);
        co_return;
    }
    Log::Info("已加载图片");
    act(download);
}

Pixels Blank()
{
    constexpr int kSide = 10;
    return Pixels(kSide, kSide);
}

} // namespace

Routine GameUtils::GetTextureRequest(std::string uri, std::function<void(const std::string&)> act)
{
    return Request(uri, Wanted::File, [act](const Download& download) { act(download.Body()); });
}

Pixels GameUtils::GetTexture2D(std::string_view bytes)
{
    Pixels pixels = DecodeImage(bytes);
    return pixels.IsEmpty() ? Blank() : std::move(pixels);
}

Routine GameUtils::ShowPicture(std::string uri, Image& image)
{
    return Request(uri, Wanted::Picture, [uri, target = Ref<Image>(image)](const Download& download) {
        // The image may be destroyed while the download runs, so it is held by a reference that is
        // tested here.
        if (!target)
            return;
        target->Object().SetActive(true);
        target->sprite = download.Failed() ? Sprite::FromPixels(uri, Blank(), Vec2(0)) : download.AsSprite();
    });
}

std::string GameUtils::ShortName(const std::string& name)
{
    constexpr int kLongest = 6;
    const std::string_view start = FirstCharacters(name, kLongest);
    // Equal means that nothing was cut: "abcdef" stays as it is, and "abcdefgh" becomes
    // "abcdef...".
    return start == name ? name : std::string(start) + "...";
}

std::string GameUtils::GetMD5String(std::string_view code)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(code.data()), code.size(), digest);
}

void GameUtils::ResourcesAsync(std::string path, std::function<void(const Template&)> act)
{
    // Lasts until the program exits, so no panel's end cancels the load; whatever the callback
    // captures must last until it runs.
    static const Lifetime forever;
    if (act)
        Resources::LoadTemplateAsync(forever, std::move(path), std::move(act));
}

} // namespace BrenkoGameSDK
