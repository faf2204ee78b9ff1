/*
 * Builds the settings dialog from the current settings and passes each change straight on. `init`
 * reads the three settings and turns each into the index of its toggle; a toggle later hands its
 * new index to a static handler, which sets the matching value. The index constants tie the two
 * directions together: 0 stands for the item given first to `toggle`, so the order of the items
 * must match them.
 */
#include "game/widget/DialogSetting.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Menu.h"
#include "game/app/KestrixGamer.h"
#include "game/data/user/BKUserData.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr int kRightHand = 0;
constexpr int kLeftHand = 1;

// The option itself has no callback, because the toggle around it reports the change.
MenuItem* option(const char* picture, const char* pressed = nullptr)
{
    return MenuItem::create(picture, pressed ? pressed : picture, {});
}

MenuToggle* toggle(MenuItem* first, MenuItem* second, int index, void (*onChange)(int))
{
    MenuToggle* item = MenuToggle::create({first, second}, onChange);
    item->setSelectedIndex(index);
    return item;
}

} // namespace

bool DialogSetting::init()
{
    const KestrixGamer* gamer = KestrixGamer::shareKestrixGamer();
    const int sound = gamer->IsSoundOn() ? kOn : kOff;
    const int shake = gamer->IsVibrateOn() ? kOn : kOff;
    // Buttons on the left mean that the right hand steers, so the side is turned into a hand here
    // and back into a side in `on_left_right_swatch`.
    const int hand = BKUserData::getGamePanelButtonLeftOrRight() == E_GAME_PANEL_BUTTON_LEFT ? kRightHand : kLeftHand;
    on_shake_swatch(shake); // Writes the marker file and tells the host again.

    addAt(*this, spriteOf("setting/setting_bg.png"), kScreenCentre);
    Menu* menu = addAt(*this, Menu::create(), {});
    addAt(*menu, toggle(option("setting/volume_on.png"), option("setting/volume_off.png"), sound, on_sound_swatch),
          {320, 590});
    addAt(*menu, toggle(option("setting/shake_on.png"), option("setting/shake_off.png"), shake, on_shake_swatch),
          {320, 510});
    addAt(*menu, MenuItem::create("setting/btn_close.png", "setting/btn_close_pressed.png", [this] { on_btn_close(); }),
          {480, 680});
    // Each hand's pressed picture is the other hand, so a press already shows what the toggle will
    // change to.
    MenuItem* rightHand = option("setting/right_hand.png", "setting/left_hand.png");
    MenuItem* leftHand = option("setting/left_hand.png", "setting/right_hand.png");
    addAt(*menu, toggle(rightHand, leftHand, hand, on_left_right_swatch), {320, 400});
    return true;
}

void DialogSetting::on_sound_swatch(int index)
{
    if (index == kOn) {
        KestrixGamer::shareKestrixGamer()->SetSoundOn();
        Audio::resumeMusic();
    } else {
        KestrixGamer::shareKestrixGamer()->SetSoundOff();
        // The music is paused rather than stopped, so that `resumeMusic` can go on from the same
        // place.
        Audio::pauseMusic();
    }
}

void DialogSetting::on_shake_swatch(int index)
{
    if (index == kOn)
        KestrixGamer::shareKestrixGamer()->SetVibrateOn();
    else
        KestrixGamer::shareKestrixGamer()->SetVibrateOff();
}

void DialogSetting::on_left_right_swatch(int index)
{
    // The chosen hand steers the plane, so the buttons go to the other side.
    BKUserData::setGamePanelButtonLeftOrRight(index == kRightHand ? E_GAME_PANEL_BUTTON_LEFT
                                                                  : E_GAME_PANEL_BUTTON_RIGHT);
}

void DialogSetting::on_btn_close()
{
    removeFromParent();
}
