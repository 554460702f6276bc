// The thread of one job object: its work started once, asked to stop, and
// waited for when the job goes. A job declares it as its last member, so
// that the thread has ended before anything its work uses is gone.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

class JobThread {
public:
    JobThread() = default;
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;
    // Asks the work to stop and waits for it.
    ~JobThread();

    // Runs work on the thread; a second call does nothing.
    void Start(std::function<void()> work);
    void Stop() { stopped_ = true; }
    // What the work asks between its steps.
    bool GoOn() const { return !stopped_; }

private:
    std::atomic<bool> stopped_ = false;
    std::thread thread_;
};
