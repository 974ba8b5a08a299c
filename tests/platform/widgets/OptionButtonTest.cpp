/*
 * Reads an option button's role, name and checked state through Qt's accessibility interface.
 */
#include "platform/widgets/OptionButton.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(OptionButton, AnOptionThatIsNotExclusiveStillSpeaksAsARadioButtonWithItsState) {
    QWidget window;
    OptionButton option(QStringLiteral("Sphere"), &window);
    OptionButton other(QStringLiteral("Wave"), &window);
    EXPECT_FALSE(option.autoExclusive());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&option);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::RadioButton);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Sphere"));
    EXPECT_TRUE(spoken->state().checkable);
    EXPECT_FALSE(spoken->state().checked);
    // Both buttons share a parent, so with Qt's automatic exclusivity checking the second would
    // clear the first; here the first has to stay checked.
    option.setChecked(true);
    other.setChecked(true);
    EXPECT_TRUE(spoken->state().checked) << "the program keeps the group, not Qt";
}

}  // namespace
}  // namespace lumivane
