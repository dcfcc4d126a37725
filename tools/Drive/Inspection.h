#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Drive {

/// Every active object, depth first.
nlohmann::json DescribeScene();

} // namespace Drive
