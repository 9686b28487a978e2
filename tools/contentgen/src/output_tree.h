#pragma once
// OutputTree: the folder the generator writes the game's data tree into.
// Files are named the way the game names them ("data\cfg\app.asm"); this
// class turns such names into paths below the root and creates folders.
#include <string>
#include <vector>

class OutputTree {
public:
    explicit OutputTree(std::string root) : m_Root(std::move(root)) {}

    // Native path of a data-file name below the root; creates its folder.
    // Returns an empty string (and reports on stderr) when that fails.
    std::string Path(const std::string& dataName);

    // Writes text exactly as given (no newline translation). False on failure.
    bool WriteText(const std::string& dataName, const std::string& text);

    // Records a failure of a writer so the program can exit non-zero.
    void Fail(const std::string& what);
    // Whether any writer has failed so far.
    bool Failed() const { return !m_Failures.empty(); }

private:
    std::string m_Root;
    std::vector<std::string> m_Failures;
};
