#pragma once

#include "engine/action/Action.h"

#include <string>

/// Counts a text node up from one value to another, with thousands separators and a tick in every frame.
class VantagesAction : public engine::Action {
public:
    static VantagesAction* create(float duration, int from, int to)
    {
        return engine::make<VantagesAction>(duration, from, to);
    }
    VantagesAction(float duration, int from, int to);

    void update(float progress) override;
    VantagesAction* clone() const override { return engine::make<VantagesAction>(*this); }

protected:
    /// The text that stands for `value`.
    virtual std::string format(int value) const;

private:
    int m_from;
    int m_to;
};
