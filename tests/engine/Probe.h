/*
 * Supplies scene nodes that record their life and their input as lines of text, each made of the
 * probe's name and an event, so that a test can compare a whole course of events with one list.
 * Several probes may share a journal, which then also shows the order between them. The journal is
 * held by reference and must outlive every probe, because the destructor writes to it too.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using Journal = std::vector<std::string>;

/// A node that writes what happens to it into a journal, and runs `reaction` in each of its calls.
template <typename Base>
class Probe : public Base {
public:
    Probe(Journal& journal, std::string name)
        : m_journal(journal)
        , m_name(std::move(name))
    {
    }
    ~Probe() override { note("destroyed"); }

    void onEnter() override
    {
        // Noted before the base class acts, so this line stands ahead of anything the base call
        // sets off.
        note("enter");
        Base::onEnter();
    }
    void onExit() override
    {
        note("exit");
        Base::onExit();
    }
    void cleanup() override
    {
        note("cleanup");
        Base::cleanup();
    }
    void update(float /*dt*/) override { react(); }

    void react()
    {
        // The reaction runs before the note, so whatever it causes is journalled ahead of this
        // probe's own "called".
        if (reaction)
            reaction();
        ++calls;
        note("called");
    }
    void note(const std::string& event) { m_journal.push_back(m_name + " " + event); }

    std::function<void()> reaction;
    int calls = 0;

private:
    Journal& m_journal;
    std::string m_name;
};

// Adds touches and the back key to the probe. The start of a touch goes through react and so can
// run the reaction and counts as a call; the later phases and the back key are only noted.
class TouchProbe : public Probe<engine::Layer> {
public:
    using Probe::Probe;

    bool touchBegan(const engine::Touch& /*touch*/) override
    {
        react();
        return claims;
    }
    void touchMoved(const engine::Touch& /*touch*/) override { note("moved"); }
    void touchEnded(const engine::Touch& /*touch*/) override { note("ended"); }
    void touchCancelled(const engine::Touch& /*touch*/) override { note("cancelled"); }
    void keyBackClicked() override { note("back"); }

    // The answer touchBegan gives; a test sets it to false for a layer that hears a touch start
    // but does not take it.
    bool claims = true;
};
