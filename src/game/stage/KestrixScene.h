#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The stage layer: covers the screen with a cloud and a tip while the stage's textures load, lays its backdrop,
/// has the game manager load the stage and then forwards every frame to it. Destroying it unloads the stage.
class KestrixScene : public engine::Layer {
public:
    ~KestrixScene() override;

    bool init();
    void update(float dt) override;

    /// Puts the layer's own scenery back to its start.
    virtual void resetMapElements() {}
    /// Covers `scene` with the loading cloud and the next tip, and makes this the game manager's stage layer.
    virtual void addOverCloud(engine::Node* scene, int z, int tag);
    /// The layer's own part of a frame of play.
    virtual void UpdateLogical(float /*dt*/) {}

protected:
    /// What sets one stage layer apart from its siblings.
    struct Traits {
        const char* name;
        int managerZ;
        const char* progressLog = "the process is {:f}";
        const char* onceEvent = nullptr; ///< An analytics event sent once per installation,
        const char* onceKey = nullptr;   ///< and the setting that remembers it.
    };

    explicit KestrixScene(const Traits& traits)
        : m_traits(traits)
    {
    }

    /// A new engine scene around `layer`; an empty one when `layer` is null.
    static engine::Scene* sceneAround(KestrixScene* layer);

    /// The router records the id only after the layer is made, so it means nothing before loading starts.
    virtual int sceneId() const;
    /// Lays the backdrop and has the game manager load the stage.
    virtual void buildStage();

private:
    void AsyInitUpdate();
    void loadingCallBack(float progress, int done);
    bool initSenceElement();

    Traits m_traits;
};
