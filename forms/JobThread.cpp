#include "JobThread.h"

JobThread::~JobThread()
{
    Stop();
    if (thread_.joinable())
        thread_.join();
}

void JobThread::Start(std::function<void()> work)
{
    if (!thread_.joinable())
        thread_ = std::thread(std::move(work));
}
