/*
 * Looks at a drawn box through Qt's accessibility interface, the way a screen reader does: role,
 * name and press action are read there, and a press has to come back as the box's clicked signal.
 * The interface pointers are fetched once and kept while the box is renamed and then disabled, so
 * their answers must follow the widget's present state.
 */
#include "platform/widgets/AccessibleControl.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/PictureBox.h"

namespace lumivane {
namespace {

TEST(AccessibleControl, ADrawnBoxSpeaksItsRoleAndNameAndIsPressedByTheSpaceKey) {
    QWidget window;
    PictureBox box(&window);
    box.setKeyboardControl(true);
    makeAccessible(box, QAccessible::PushButton, QStringLiteral("Mid colour: red 1, green 2, blue 3"), true);
    int clicks = 0;
    QObject::connect(&box, &PictureBox::clicked, [&] { ++clicks; });
    window.show();

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::PushButton);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Mid colour: red 1, green 2, blue 3"));
    QAccessibleActionInterface* actions = spoken->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Space"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0) << "posted, not run inside the screen reader's call";
    // Delivers the posted press: without this turn of the event loop the count would stay at 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);

    // A new name is what the screen reader reads next.
    box.setAccessibleName(QStringLiteral("Mid colour: red 4, green 5, blue 6"));
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Mid colour: red 4, green 5, blue 6"));
    // Disabled, it offers no press.
    box.setEnabled(false);
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

}  // namespace
}  // namespace lumivane
