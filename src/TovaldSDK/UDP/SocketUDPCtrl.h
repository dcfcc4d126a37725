#pragma once

namespace TovaldSDK::UDP {

/// No game talks UDP, so neither operation does anything.
class SocketUDPCtrl {
public:
    void Connect() {}
    void Close() {}
};

} // namespace TovaldSDK::UDP
