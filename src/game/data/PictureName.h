#pragma once

#include <string>

/// `name` with ".png" appended.
inline std::string BKResT(const std::string& name)
{
    return name + ".png";
}
