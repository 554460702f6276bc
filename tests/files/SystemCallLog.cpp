#include "SystemCallLog.h"

#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

thread_local SystemCallLog* activeLog = nullptr;

// The C library's own call of that name.
template <typename Call>
Call Real(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void NoteCall(int fd, const char* call)
{
    SystemCallLog* const current = activeLog;
    if (!current)
        return;
    activeLog = nullptr;  // what the callback does is not the save's
    struct stat information {};
    std::string name = call;
    if (fd >= 0 && fstat(fd, &information) == 0 && S_ISDIR(information.st_mode))
        name += " folder";
    if (name != "write" || current->calls_.empty() || current->calls_.back() != "write")
        current->calls_.push_back(name);
    if (current->before_)
        current->before_(name);
    activeLog = current;
}

SystemCallLog::SystemCallLog(std::function<void(const std::string&)> before) : before_(std::move(before))
{
    activeLog = this;
}

SystemCallLog::~SystemCallLog()
{
    activeLog = nullptr;
}

std::vector<std::string> SystemCallLog::Calls() const
{
    return calls_;
}

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    NoteCall(fd, "write");
    return real(fd, bytes, size);
}

int ftruncate(int fd, off_t length)
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate");
    NoteCall(fd, "truncate");
    return real(fd, length);
}

int flock(int fd, int operation)
{
    static const auto real = Real<int (*)(int, int)>("flock");
    NoteCall(fd, "lock");
    return real(fd, operation);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    NoteCall(fd, "flush");
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = Real<int (*)(int)>("fdatasync");
    NoteCall(fd, "flush");
    return real(fd);
}

int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    NoteCall(fd, "close");
    return real(fd);
}

int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    NoteCall(-1, "rename");
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    NoteCall(-1, "rename");
    return real(fromFolder, from, toFolder, to);
}

}  // extern "C"
