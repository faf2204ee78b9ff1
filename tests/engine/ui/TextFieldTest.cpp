/*
 * Checks that a text field takes typed text only between attaching and detaching, and that its
 * delegate can veto the changes. The fixture is itself that delegate: one flag answers every
 * question, where false lets the field go ahead and true stops it.
 */
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextFieldTest : public EngineTest, public TextFieldDelegate {
protected:
    TextFieldTest() { m_field->setDelegate(this); }

    bool onTextFieldAttachWithIME(TextField& /*field*/) override { return m_refuses; }
    bool onTextFieldDetachWithIME(TextField& /*field*/) override
    {
        ++m_detachCalls;
        return m_refuses;
    }
    bool onTextFieldInsertText(TextField& field, std::string_view text) override
    {
        // Changes the field from inside the callback: the "!" is then appended to what the
        // delegate left, giving "reset!".
        if (text == "!")
            field.setString("reset");
        return m_refuses;
    }
    bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view deleted) override
    {
        m_deleted = deleted;
        return m_refuses;
    }

    TextField* m_field = add(TextField::create("a long placeholder", "Thonburi", 36));
    bool m_refuses = false;
    int m_detachCalls = 0;
    std::string m_deleted;
};

TEST_F(TextFieldTest, ItTakesTextFromAttachingUntilALineFeed)
{
    const float placeholderWidth = m_field->getContentSize().width;
    type("lost");
    EXPECT_FALSE(m_field->detachWithIME());
    // A field that is not attached answers false without asking the delegate.
    EXPECT_EQ(m_detachCalls, 0);

    m_field->attachWithIME();
    // One ASCII letter and two characters of three UTF-8 bytes each: 7 bytes, but 3 characters.
    type("a飞机");
    EXPECT_EQ(m_field->getCharCount(), 3);
    EXPECT_LT(m_field->getContentSize().width, placeholderWidth);
    erase();
    EXPECT_EQ(m_deleted, "机");
    EXPECT_EQ(m_field->getString(), "a飞");

    type("!\nlost");
    EXPECT_EQ(m_field->getString(), "reset!");
    EXPECT_FALSE(m_field->isAttached());
    EXPECT_EQ(m_detachCalls, 1);
}

TEST_F(TextFieldTest, TheDelegateCanRefuseEverything)
{
    m_refuses = true;
    EXPECT_FALSE(m_field->attachWithIME());
    EXPECT_FALSE(m_field->isAttached());

    m_refuses = false;
    m_field->attachWithIME();
    type("a");
    m_refuses = true;
    // While refused, the letter is not inserted and the line feed does not detach.
    type("b\n");
    erase();
    EXPECT_FALSE(m_field->detachWithIME());
    EXPECT_EQ(m_field->getString(), "a");
    EXPECT_TRUE(m_field->isAttached());

    // The delegate still refuses here, yet leaving the tree must clear the global receiver.
    m_field->removeFromParent();
    EXPECT_EQ(TextInput::receiver(), nullptr);
}

} // namespace
