// SPDX-License-Identifier: MIT

#pragma once

#include "app/unit1/Unit1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A fresh main window from its stored layout, shown and active, as the program starts it.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the two texts into the boxes, replacing what was there, and clicks "Autobus".
    void clickAutobus(const std::string& windows, const std::string& faces);
    void clickZmaz();
    void setClientSize(int width, int height);
    // One run of the wheel timer's handler, as its tick would run it.
    void tick();
    // "" when the picture equals the reference picture of that name; else how they differ, and
    // which line of the reference's script drew there.
    std::string differencesFrom(const char* reference) const;

    std::unique_ptr<TForm1> m_form;
};

std::filesystem::path referencePicture(const char* name);
