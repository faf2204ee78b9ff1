#pragma once

#include "content/rules/RuleSources.h"
#include "game/data/rule/RuleFile.h"

namespace content {

/// The body, parts, walk and guns of a boss's <form>.
class BossRig {
public:
    struct Gun {
        std::string mount; ///< The two guns of a pair have the same name.
        bool mirrored = false;
    };

    /// Throws Error.
    BossRig(const Element& form, const RuleSources& sources);

    /// The file without barrages, and with a first phase in which no gun fires.
    const BossRuleFile& file() const { return m_file; }
    /// In the order of the file's guns.
    const std::vector<Gun>& guns() const { return m_guns; }

private:
    void readBody(const Element& body);
    void addPiece(const Element& piece);
    void addMount(const Element& mount, const RuleSources& sources);
    void writeWalk(const Element& walk);

    BossRule& look() { return m_file.table<BossRule>().front(); }
    RapidBodyRule& body() { return m_file.table<RapidBodyRule>().front(); }

    BossRuleFile m_file;
    std::vector<Gun> m_guns;
};

} // namespace content
