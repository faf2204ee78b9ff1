/*
 * Without the font file, creating a cloud text returns null and logs an error.
 */
#include "game/stage/CloudLabel.h"
#include "support/ResourceFolderTest.h"

using CloudLabelTest = ResourceFolderTest;

TEST_F(CloudLabelTest, WithoutItsFontACloudTextIsNullAndLogged)
{
    EXPECT_EQ(createCloudLabel("淞沪会战", 40), nullptr);
    expectErrorNaming("font");
}
