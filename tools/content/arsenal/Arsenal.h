#pragma once

#include "content/arsenal/Graded.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

namespace content {

/// One <plane> of the arsenal. It points into the arsenal's document.
class ArsenalPlane {
public:
    explicit ArsenalPlane(const tinyxml2::XMLElement& element)
        : m_element(&element)
    {
    }

    Graded self() const { return {*m_element, 0}; }
    int id() const { return self().integer("id"); }
    /// The highest grade that play can reach.
    int top() const { return self().integer("top"); }
    /// The last grade with records. The upgrade screen reads all eleven of a plane that can be bought.
    int lastGrade() const { return has("life") ? kHighestGrade : top(); }

    /// `part` is "life", "gun" or "power".
    bool has(const char* part) const { return m_element->FirstChildElement(part) != nullptr; }
    /// Throws Error when the plane has no such part.
    Graded at(const char* part, int grade) const;
    /// The <poses> or <outline> that the plane's attribute of that name refers to. Throws Error when there is none.
    Graded shared(const char* kind) const;
    /// The wording of the upgrade tips.
    Graded tips() const;

private:
    static constexpr int kHighestGrade = 10;

    const tinyxml2::XMLElement* m_element;
};

/// The texts of the configuration tables. Each throws Error on a faulty source.
std::string playerTable(const std::vector<ArsenalPlane>& planes);
std::string mainGunTable(const std::vector<ArsenalPlane>& planes);
std::string powerTable(const std::vector<ArsenalPlane>& planes);
std::string upgradeTips(const ArsenalPlane& plane);

/// The number by which the game knows the plane's power weapon, or -1 when it has none.
int powerKind(const ArsenalPlane& plane);
/// How many beams, holes, fields or volley rows the <power> has at its grade.
int powerCount(const Graded& power);

/// A JSON array of the elements, one to a line.
std::string jsonArray(const std::vector<std::string>& elements);
/// "x;y".
std::string pointText(Offset offset);

} // namespace content
