#pragma once

#include <functional>

class BigSkill;

/// `Start` comes from the first skill of a chain, `End` from the last.
enum class BigSkillSignal { Start = 0, End = 2 };

using BigSkillCallback = std::function<void(BigSkill*, BigSkillSignal)>;
