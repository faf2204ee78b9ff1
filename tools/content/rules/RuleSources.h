#pragma once

#include "content/markup/Element.h"

#include <map>

namespace content {

/// Everything that the files below content/rules declare. Names are shared by all the files.
class RuleSources {
public:
    /// `texts` holds each source by its path below that folder. Throws Error.
    explicit RuleSources(const std::map<std::string, std::string>& texts);

    /// The declarations with that tag, in the order of the files.
    const std::vector<Element>& all(const std::string& tag) const;

    /// Null when nothing with that tag has that name.
    const Element* find(const std::string& tag, const std::string& name) const;

    /// Throws, naming the place of `user`, when nothing with that tag has that name.
    const Element& get(const std::string& tag, const std::string& name, const Element& user) const;

private:
    void declare(Element declaration);

    std::map<std::string, std::vector<Element>> m_declarations;
};

} // namespace content
