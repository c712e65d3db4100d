// SPDX-License-Identifier: MIT

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// The system's temporary folder, without the separator Windows ends it with.
fs::path temporaryFolder()
{
    const fs::path folder = fs::temp_directory_path();
    // A path that ends in a separator has an empty filename, and its parent is the same folder
    // without the separator: "C:/Temp/" gives "C:/Temp".
    return folder.has_filename() ? folder : folder.parent_path();
}

TEST(TemporaryFolder, IsANewEmptyFolderOfItsOwnRemovedWithItsContents)
{
    fs::path first;
    {
        // Two folders with one prefix live at the same time, so only the suffix can make their
        // names differ.
        const support::TemporaryFolder folder("folder-test");
        const support::TemporaryFolder other("folder-test");
        first = folder.path();
        EXPECT_NE(folder.path(), other.path());
        EXPECT_EQ(folder.path().parent_path(), temporaryFolder());
        EXPECT_EQ(folder.path().filename().string().rfind("folder-test-", 0), 0u) << folder.path();
        ASSERT_TRUE(fs::is_directory(folder.path()));
        EXPECT_TRUE(fs::is_empty(folder.path()));
        fs::create_directories(folder.path() / "inner");
        // The stream is a temporary and closes the file at the end of this statement, before the
        // folder is removed.
        std::ofstream(folder.path() / "inner" / "file.txt") << "kept until the folder goes";
    }
    EXPECT_FALSE(fs::exists(first)) << first;
}

} // namespace
