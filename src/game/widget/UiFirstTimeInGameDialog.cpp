/*
 * Lays out a dialog from one picture and one button at fixed points, and moves the call-back from
 * create() through init() into the button's handler.
 */
#include "game/widget/UiFirstTimeInGameDialog.h"

#include "game/widget/Scenery.h"

UiFirstTimeInGameDialog* UiFirstTimeInGameDialog::create(Callback onGet)
{
    return engine::create<UiFirstTimeInGameDialog>(std::move(onGet));
}

bool UiFirstTimeInGameDialog::init(Callback onGet)
{
    addAt(*this, spriteOf("ui2/first_play_dialog/bg.jpeg"), {305, 656});
    addButton(engine::MenuItem::create("ui2/first_play_dialog/btn_get.jpeg",
                                       "ui2/first_play_dialog/btn_get_pressed.jpeg", answerAndClose(std::move(onGet))),
              {320, 558});
    return true;
}
