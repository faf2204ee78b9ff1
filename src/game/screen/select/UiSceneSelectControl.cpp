/*
 * Keeps the three pages and their titles in a row, placed relative to `m_page`, which sits at
 * offset 0. A page turn does not move the pages in view: `do_anim` hides them and slides in loose
 * tiles with the same pictures, and `showChild` then brings the pages back beneath the tiles as
 * these fade out. The arrows are locked during a turn and come back through `fix_view`. The times
 * depend on each other, so a change to one needs a look at the rest.
 */
#include "game/screen/select/UiSceneSelectControl.h"

#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"
#include "game/data/DesignSize.h"
#include "game/effect/SoundPlayer.h"
#include "game/screen/BoardParts.h"
#include "game/screen/select/UiSceneSelect.h"
#include "game/widget/Scenery.h"

#include <algorithm>

using engine::Vec2;

namespace {

// Indexed by page, so there has to be one title for each of the `kPageCount` pages.
constexpr std::array kTitles{"scene_pass/label_1_6.png", "scene_pass/label_7_12.png", "scene_pass/label_13_18.png"};
constexpr Vec2 kTitlePosition{320, 785};
constexpr Vec2 kLeftArrowPosition{96, 785};
constexpr Vec2 kRightArrowPosition{544, 785};
constexpr Vec2 kBackPosition{490, 50};

constexpr int kPageZ = 2;
constexpr int kButtonZ = 4;
// Above the pages and the buttons, so that the fading tiles uncover the real page under them.
constexpr int kSlidingTileZ = 10;
constexpr int kFirstSlidingTileTag = 9009;

constexpr float kTileStagger = 0.1F;
constexpr float kTileSlideTime = 0.3F;
// The last of six tiles waits 5 * 0.1 s and slides for 0.3 s, so all are at rest after 0.8 s.
constexpr float kEntranceTime = 0.8F;
constexpr float kTileFadeTime = 0.5F;
constexpr float kTitleSlideTime = 0.2F;
// Longer than the entrance, so that the page is already back when the arrows work again after a
// turn.
constexpr float kArrowRestTime = 1;

Vec2 pagesAcross(int count)
{
    return {kDesignWidth * static_cast<float>(count), 0};
}

} // namespace

bool UiSceneSelectControl::init()
{
    const int newestStage = UiSceneSelect::unlockedCount() - 1;
    // Opens on the page of the newest open stage: 7 passed stages give stage 7 and page 1. With
    // all 18 passed, 18 / 6 = 3 would be past the end, and the clamp gives page 2.
    m_page = std::clamp(newestStage / UiSceneSelect::kSlots, 0, kPageCount - 1);

    addAt(*this, spriteOf("scene_pick/bg.png"), kScreenCentre);
    addPages();
    addButtons();
    fix_view();
    do_anim(1);
    return true;
}

void UiSceneSelectControl::addPages()
{
    for (int page = 0; page < kPageCount; ++page) {
        const Vec2 offset = pagesAcross(page - m_page);
        m_pages[page] = addAt(*this, UiSceneSelect::create(), offset, kPageZ);
        m_pages[page]->setup(page);
        m_titles[page] = addAt(*this, spriteOf(kTitles[page]), kTitlePosition + offset);
    }
}

void UiSceneSelectControl::addButtons()
{
    m_leftArrow = createPageArrow(ArrowSide::Left, kLeftArrowPosition, [this] { turnPage(-1); });
    m_rightArrow = createPageArrow(ArrowSide::Right, kRightArrowPosition, [this] { turnPage(1); });
    auto* back = engine::MenuItem::create("ui2/ttt/btn_back.jpeg", "ui2/ttt/btn_back_pressed.jpeg",
                                          [] { requestScreen(ESceneControlID::Home); });
    back->setPosition(kBackPosition);
    addChild(engine::Menu::create({m_leftArrow, m_rightArrow, back}), kButtonZ);
}

// The fade is a timer of the sound node, which therefore has to be in the scene.
void UiSceneSelectControl::onEnter()
{
    Layer::onEnter();
    SoundPlayer* sound = SoundPlayer::shareSoundPlayer();
    // The player is shared and may still hang under another node, and a node can have only one
    // parent.
    sound->removeFromParent();
    addChild(sound);
    sound->FadeoutBackgroundMusic();
}

void UiSceneSelectControl::onExit()
{
    Layer::onExit();
    removeChild(SoundPlayer::shareSoundPlayer(), false);
}

void UiSceneSelectControl::fix_view()
{
    m_leftArrow->setEnabled(m_page > 0);
    m_rightArrow->setEnabled(m_page < kPageCount - 1);
}

void UiSceneSelectControl::turnPage(int step)
{
    // Both arrows stay off until the turn is over. `fix_view` then switches on only those that
    // have a page to go to, which keeps `m_page` in range.
    m_leftArrow->setEnabled(false);
    m_rightArrow->setEnabled(false);
    m_page += step;
    for (int page = 0; page < kPageCount; ++page) {
        const Vec2 offset = pagesAcross(page - m_page);
        // The pages jump to their new places while the titles slide. The jump is not seen, because
        // `do_anim` hides the pages before the next frame is drawn.
        m_pages[page]->setPosition(offset);
        m_titles[page]->runAction(engine::moveTo(kTitleSlideTime, kTitlePosition + offset));
    }
    do_anim(step);
    runAction(engine::sequence(engine::delay(kArrowRestTime), engine::call([this] { fix_view(); })));
}

void UiSceneSelectControl::do_anim(int side)
{
    for (UiSceneSelect* page : m_pages)
        page->setVisible(false);

    for (int slot = 0; slot < UiSceneSelect::kSlots; ++slot) {
        // These tiles are in full colour for locked stages too. Such a stage turns grey only when
        // its tile fades and the page shows through.
        engine::Sprite* tile = UiSceneSelect::createTile(m_page * UiSceneSelect::kSlots + slot);
        const Vec2 rest = tile->getPosition();
        // Each tile starts a whole screen width away from its resting place, on the side given by
        // `side`.
        tile->setPosition(rest + pagesAcross(side));
        tile->runAction(engine::sequence(engine::delay(kTileStagger * static_cast<float>(slot)),
                                         engine::moveTo(kTileSlideTime, rest)));
        addChild(tile, kSlidingTileZ, kFirstSlidingTileTag + slot);
    }
    runAction(engine::sequence(engine::delay(kEntranceTime), engine::call([this] { showChild(); })));
}

void UiSceneSelectControl::showChild()
{
    for (int slot = 0; slot < UiSceneSelect::kSlots; ++slot) {
        if (engine::Node* tile = getChildByTag(kFirstSlidingTileTag + slot)) {
            // The fade ends 1.3 s after a turn began, but the arrows work again after 1 s. Giving
            // up the tag keeps a fading tile from being taken for one of the next set.
            tile->setTag(engine::kNoTag);
            tile->runAction(engine::sequence(engine::fadeOut(kTileFadeTime), engine::removeSelf()));
        }
    }
    for (UiSceneSelect* page : m_pages) {
        page->setVisible(true);
        // Every page is refreshed, not only the one on screen, which also makes the grey tiles
        // visible that `setup` left hidden.
        page->fix_view();
    }
}
