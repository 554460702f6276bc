// Writes text files the way every file of the program is written: values
// unchanged, and a file replaced whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Each value followed by CR LF.
WriteResult WriteLines(const std::string& path, const std::vector<std::string_view>& values);

// The text exactly as given, with no line end added.
WriteResult WriteText(const std::string& path, std::string_view text);
