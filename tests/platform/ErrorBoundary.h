// SPDX-License-Identifier: MIT

#pragma once

#include "tests/platform/TestForms.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/StoredLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

inline const std::string choices
    = "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// A shown form whose buttons raise errors, and the debug log they go to.
class ErrorBoundary : public testing::Test {
protected:
    void SetUp() override
    {
        m_form = platform::formFromStoredLayout<TTestForm>(true);
        m_form->show();
    }

    static std::string logged()
    {
        std::ifstream in(logFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::filesystem::path logFile()
    {
        return std::filesystem::temp_directory_path()
            / ("errorreport-" + std::to_string(::getpid()) + ".log");
    }

    std::unique_ptr<TTestForm> m_form;
};
