/*
 * Shows the current number beside the best one and waits for one of two buttons. Either goes
 * through `close`, which runs that button's call-back first, then plays the click and takes the
 * dialog off its parent.
 */
#include "game/screen/result/ChallengeDialog.h"

#include "game/screen/LayoutAccess.h"
#include "game/widget/UiUtil.h"

bool ChallengeDialog::init()
{
    m_layout = addModalLayout(*this, "UILifeRinking_1.json");
    if (!m_layout)
        return false;
    bindTap(*m_layout, "btn_again", [this] { close(m_onAgain); });
    bindTap(*m_layout, "btn_close", [this] { close(m_onClose); });
    return true;
}

void ChallengeDialog::setNum(int current, int best)
{
    setNumber(*m_layout, "label_current", current);
    setNumber(*m_layout, "label_best", best);
}

void ChallengeDialog::close(const Callback& callback)
{
    // The call-back may remove the dialog itself.
    const engine::RefPtr<ChallengeDialog> keepAlive(this);
    if (callback)
        callback();
    UiUtil::playSound(BK_SOUND_NO::Click);
    removeFromParent();
}
