// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

// Desktops match the program's windows with their menu entry by the desktop file name: it must
// name the entry that is installed.
TEST(DesktopEntry, TheDesktopFileNameNamesTheInstalledEntry)
{
    const std::string name = QGuiApplication::desktopFileName().toStdString();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(AUTOBUS_DESKTOP_ENTRIES) / (name + ".desktop")))
        << name << ".desktop is not among the entries in " << AUTOBUS_DESKTOP_ENTRIES;
}
