#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace content {

struct Offset {
    int x = 0;
    int y = 0;
};

/// One bullet of a volley.
struct VolleyBullet {
    int size = 0;
    Offset offset;
};

/// An element of the arsenal, read at one grade: "60+14g" gives a step for each grade, "1|1|2" lists the grades.
/// A missing or malformed attribute throws an Error that names its line.
class Graded {
public:
    Graded(const tinyxml2::XMLElement& element, int grade)
        : m_element(&element)
        , m_grade(grade)
    {
    }

    int grade() const { return m_grade; }
    bool has(const char* name) const;

    std::string text(const char* name) const;
    double number(const char* name) const;
    int integer(const char* name) const;
    int integer(const char* name, int fallback) const { return has(name) ? integer(name) : fallback; }
    /// From "x,y x,y".
    std::vector<Offset> offsets(const char* name) const;
    /// From "size@x size@x,y".
    std::vector<VolleyBullet> bullets(const char* name) const;

    /// Throws an Error about the attribute.
    [[noreturn]] void refuse(const char* name, std::string_view reason) const;

private:
    const tinyxml2::XMLElement* m_element;
    int m_grade;
};

inline constexpr const char* kArsenalSource = "config/arsenal.xml";

} // namespace content
