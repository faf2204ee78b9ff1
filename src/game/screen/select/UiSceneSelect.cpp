/*
 * Shows one page of stages as two layers: grey tiles, which `setup` adds hidden, and above them a
 * menu of coloured buttons, which `fix_view` builds. `setup` has to run before `fix_view`, which
 * looks the grey tiles up by their tags. Stage numbers run through the whole campaign from 0, and
 * only the place on the page is reduced to a slot. A tap goes through `on_choose_a_scene`, which
 * either refuses a locked stage, lets the strengthen dialog ask first, or starts the game.
 */
#include "game/screen/select/UiSceneSelect.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Menu.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/UiTrans.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiYesDialogSP.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Vec2 kTopSlot{114, 648};
constexpr float kSlotPitch = 99.5F;
constexpr Vec2 kTileScale{404.0F / 421, 74.0F / 81};

constexpr int kStarCount = 3;
constexpr int kNeverRated = -1;
constexpr Vec2 kFirstStar{150, 45};
constexpr Vec2 kStarPitch{56, 0};
constexpr float kStarScale = 0.6F;

// Grey tiles and buttons carry their stage number on top of a base tag. The menu's own tag lets
// `fix_view` find and replace it.
constexpr int kMenuTag = 666;
constexpr int kFirstGreyTag = 10086;
constexpr int kFirstButtonTag = 50;
constexpr int kGreyZ = 1;
constexpr int kMenuZ = 4;
constexpr int kLockedDialogZ = 200000;

std::string pictureOf(int stage)
{
    // Files are numbered from 1: stage 0 has "scene_pick/01.png".
    return fmt::format("scene_pick/{:02}.png", stage + 1);
}

Vec2 slotOf(int stage)
{
    // With six slots, stage 8 falls in slot 2, at y = 648 - 2 * 99.5 = 449.
    return kTopSlot - Vec2(0, kSlotPitch * static_cast<float>(stage % UiSceneSelect::kSlots));
}

Sprite* scaledToTile(Sprite* sprite)
{
    sprite->setScaleX(kTileScale.x);
    sprite->setScaleY(kTileScale.y);
    return anchored(sprite, {});
}

Sprite* create_gray_sprite(const std::string& picture)
{
    // A picture that cannot be loaded gives an empty sprite instead of null, so that the tile
    // exists and can take its tag.
    std::optional<engine::Image> image = engine::Image::load(picture);
    if (!image)
        return Sprite::create();
    // The weights add up to 0.9, which darkens a locked tile a little.
    constexpr double kRedWeight = 0.2;
    // White, 255 in each channel, becomes 229. The sum is worked out before any channel is
    // overwritten, and alpha stays as it is.
    constexpr double kGreenWeight = 0.4;
    constexpr double kBlueWeight = 0.3;
    for (engine::Color4& pixel : image->pixels())
        pixel.r = pixel.g = pixel.b =
            static_cast<std::uint8_t>(kRedWeight * pixel.r + kGreenWeight * pixel.g + kBlueWeight * pixel.b);
    return Sprite::createWithTexture(engine::Texture::create(*image));
}

void addStars(engine::Node& button, const char* picture, int count)
{
    // Two stars stand at x = 150 and 206. A count of 0 or less adds none, and one above three is
    // cut to three.
    for (int star = 0; star < count && star < kStarCount; ++star)
        addAt(button, spriteOf(picture), kFirstStar + kStarPitch * static_cast<float>(star))->setScale(kStarScale);
}

} // namespace

bool UiSceneSelect::init()
{
    // Read once for the life of the page: a stage passed later opens only on a page created after
    // that.
    m_unlocked = unlockedCount();
    setKeypadEnabled(true);
    return true;
}

int UiSceneSelect::unlockedCount()
{
    // With no stage passed the result is 1, so stage 0 is open from the start.
    return BKUserData::getScenePassCount() + 1;
}

Sprite* UiSceneSelect::createTile(int stage)
{
    Sprite* tile = scaledToTile(spriteOf(pictureOf(stage)));
    tile->setPosition(slotOf(stage));
    return tile;
}

void UiSceneSelect::setup(int page)
{
    m_page = page;
    for (int stage = firstStage(); stage < firstStage() + kSlots; ++stage) {
        Sprite* grey = addAt(*this, scaledToTile(create_gray_sprite(pictureOf(stage))), slotOf(stage), kGreyZ);
        grey->setTag(kFirstGreyTag + stage);
        grey->setVisible(false);
    }
}

void UiSceneSelect::fix_view()
{
    // The control calls this again after each page turn, so the old menu has to go or the buttons
    // would pile up.
    removeChildByTag(kMenuTag);
    engine::Menu* menu = engine::Menu::create();
    for (int stage = firstStage(); stage < firstStage() + kSlots; ++stage) {
        getChildByTag(kFirstGreyTag + stage)->setVisible(true);
        addAt(*menu, createStageButton(stage), slotOf(stage))->setTag(kFirstButtonTag + stage);
    }
    addChild(menu, kMenuZ, kMenuTag);
}

engine::MenuItem* UiSceneSelect::createStageButton(int stage)
{
    // The button needs two sprites of the same picture, since a node can hang under only one
    // parent and only the pressed one gets the "hit" mark.
    Sprite* normal = scaledToTile(spriteOf(pictureOf(stage)));
    Sprite* selected = scaledToTile(spriteOf(pictureOf(stage)));
    auto* button = engine::MenuItem::create(normal, selected, [this, stage] { on_choose_a_scene(stage); });
    button->setAnchorPoint({});

    if (stage >= m_unlocked) {
        // The grey tile shows through, and the button still answers.
        button->setOpacity(0);
        return button;
    }

    selected->addChild(anchored(spriteOf("scene_pick/hit.png"), {}));
    const int stars = BKUserData::getScene3StarInfoBySceneID(stage);
    if (stars != kNeverRated) {
        // Three empty stars go in first, and the earned ones cover them from the left. A stage
        // that is open but was never rated shows neither.
        addStars(*button, "achieve/sp_star_bg.png", kStarCount);
        addStars(*button, "achieve/sp_star.png", stars);
    }
    return button;
}

void UiSceneSelect::on_choose_a_scene(int stage)
{
    engine::log("on_choose_a_scene={}", stage);
    // A false result from `showStrengthenDialog` means that the game starts at once. Otherwise the
    // start is left to the call-back, which holds its own copy of `stage` because it runs after
    // this method has returned.
    if (stage >= m_unlocked)
        addChild(UiYesDialogSP::create(spriteOf("dialog/8.png"), {}), kLockedDialogZ);
    else if (!showStrengthenDialog(*this, stage, [stage] { goto_game(stage); }))
        goto_game(stage);
}

void UiSceneSelect::goto_game(int stage)
{
    prepareGate(stage);
    UiTrans::shareUiTrans()->TransSceneMode();
}
