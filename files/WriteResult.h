// The result of every write of a file, from the replacing of a file up to the
// project and colour files.
#pragma once

#include <optional>
#include <string>
#include <utility>

// Why a file could not be written, for the error box.
struct WriteFailure {
    std::string file;
    std::string reason;
};

// What a write gives back: true when the whole file was written, else false
// and carrying the failure.
class [[nodiscard]] WriteResult {
public:
    WriteResult() = default;
    WriteResult(WriteFailure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    // Only of a write that failed.
    const WriteFailure& Failure() const { return *failure_; }

private:
    std::optional<WriteFailure> failure_;
};
