// Permission cases as the program's users meet them: when the tests run as
// root (as in CI), who may write anything, the scope runs as an ordinary user.
#pragma once

#include <filesystem>
#include <vector>

class UnprivilegedScope {
public:
    // The folder is given to that user, so that the scope can work in it.
    explicit UnprivilegedScope(const std::filesystem::path& folder);
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool dropped_ = false;
    std::vector<unsigned> groups_;
};
