#pragma once
// Folders for tests that read and write files: a fresh scratch folder under
// the system's temporary folder, and a change of the working folder for code
// that opens "data\..." relative to where it runs. Header-only; every test
// program has testsupport/ on its include path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A folder made empty for one test and removed, with all it holds, when the
// object goes. Its name joins `tag`, the process id and the running test's
// name, so tests run side by side (ctest -j) never share one.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag)
        : m_Path(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()) + RunningTestName()))
    {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // The full path of `name` inside the folder.
    std::string PathOf(const std::string& name) const { return (m_Path / name).string(); }
    // Links the repository's data/ into the folder as data/ (read-only use:
    // anything written under it lands in the repository). The repository is
    // VELLOMAR_SOURCE_DIR, which test_main.cpp puts in the environment.
    void LinkShippedData() const { std::filesystem::create_directory_symlink(ShippedData(), m_Path / "data"); }
    // Copies the repository's data/ into the folder as data/, for programs
    // that write under data/ (score files, settings).
    void CopyShippedData() const
    {
        std::filesystem::copy(ShippedData(), m_Path / "data", std::filesystem::copy_options::recursive);
    }

private:
    static std::filesystem::path ShippedData()
    {
        return std::filesystem::path(std::getenv("VELLOMAR_SOURCE_DIR")) / "data";
    }
    // "_" and the running test's name ('/' of parameterised names made '_'),
    // or nothing outside a test.
    static std::string RunningTestName()
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        if (info == nullptr)
            return "";
        std::string name = std::string("_") + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    std::filesystem::path m_Path;
};

// Makes `folder` the working folder for the object's life, then returns to
// the one before.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_Previous;
};
