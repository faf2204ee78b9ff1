#pragma once

#include <initializer_list>
#include <string>

namespace content {

/// A hexadecimal digest of the pieces; moving bytes from one piece to the next changes it.
std::string digest(std::initializer_list<std::string_view> pieces);

/// A digest of the tool's own sources, as it was compiled, whose paths start with `prefix`, such as
/// "tools/content/rules/". Throws Error when there are none.
std::string toolDigest(std::string_view prefix);

} // namespace content
