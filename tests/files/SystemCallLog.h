// The system calls a save makes, as the program makes them: while a thread
// keeps a log, each of its writes, length changes, locks, flushes, closes and
// renames is noted ("write", "truncate", "lock", "flush", "close", "rename";
// "flush folder" and "close folder" on a folder) and then made as asked.
// POSIX only: the test program stands in for these calls of the C library.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SystemCallLog {
public:
    // before is told of each call of this thread before it is made.
    explicit SystemCallLog(std::function<void(const std::string& call)> before = {});
    ~SystemCallLog();
    SystemCallLog(const SystemCallLog&) = delete;
    SystemCallLog& operator=(const SystemCallLog&) = delete;

    // The calls so far, a run of writes as one.
    std::vector<std::string> Calls() const;

private:
    friend void NoteCall(int fd, const char* call);
    std::function<void(const std::string&)> before_;
    std::vector<std::string> calls_;
};
