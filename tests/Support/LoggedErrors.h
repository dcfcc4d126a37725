#pragma once

#include <string>
#include <vector>

namespace Testing {

/// The errors logged since the test began or since the last call. Any that a test leaves untaken fail it.
///
///     EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no audio:")));
std::vector<std::string> TakeErrors();

} // namespace Testing
