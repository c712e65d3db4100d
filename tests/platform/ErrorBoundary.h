// SPDX-License-Identifier: MIT

#pragma once

#include "tests/platform/TestForms.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/Application.h"
#include "platform/StoredLayout.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

inline const std::string choices
    = "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// A shown form whose buttons raise errors, and the debug log they go to.
class ErrorBoundary : public testing::Test {
protected:
    void SetUp() override
    {
        m_form = platform::formFromStoredLayout<TTestForm>(platform::Application::instance());
        m_form->show();
    }

    std::string logged()
    {
        std::ifstream in(logFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path logFile() { return temporary() / "errorreport.log"; }

    // Made when first asked for: a test that ends its process at once would leave it behind.
    const std::filesystem::path& temporary()
    {
        if (!m_temporary)
            m_temporary.emplace("errorreport");
        return m_temporary->path();
    }

    std::optional<support::TemporaryFolder> m_temporary;
    std::unique_ptr<TTestForm> m_form;
};
