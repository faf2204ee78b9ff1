#pragma once

#include "engine/core/Object.h"
#include "game/screen/ESceneControlID.h"

namespace engine {
class Node;
}

class UIBaseLayer;
class UIHome;
class UIMoveCloudLayer;

/// The only way to change screens outside a stage. Every front-end scene is made of the cloud background,
/// one screen and the overlay that carries the pop-ups. The background, the overlay and the home screen
/// are kept and move from scene to scene; every other screen is built anew for each visit.
class UISceneMgr : public engine::Object {
public:
    /// The first call builds the kept layers, the whole home screen among them.
    static UISceneMgr* getInstance();

    /// Destroys the instance, if there is one, and the layers it keeps.
    static void clearUISceneMgr();

    UISceneMgr();
    ~UISceneMgr() override;

    virtual bool init();

    /// Replaces the running scene with the screen's a moment later. A request made while another is pending
    /// is dropped. `flag` has no effect.
    void goToScene(ESceneControlID id, bool flag = false);

private:
    static void loadAnimCache();
    void goToSceneDelay();
    engine::Node* createScreen(ESceneControlID id);

    static inline UISceneMgr* mInstance = nullptr;

    ESceneControlID m_target = ESceneControlID::Empty;
    bool m_busy = false;
    engine::RefPtr<UIMoveCloudLayer> m_clouds;
    engine::RefPtr<UIBaseLayer> m_overlay;
    engine::RefPtr<UIHome> m_home;
};
