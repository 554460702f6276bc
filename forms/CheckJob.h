// One check of the saved disc, on a thread of its own so that the disc window
// stays responsive: start() it, cancel() it; finished() comes once, on the
// thread that owns the job, also after a cancel.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AnsiCodePage.h"
#include "DiscCheck.h"
#include "JobThread.h"
#include "LanguageTable.h"
#include "SavedDisc.h"

// What a check takes, copied for its thread.
struct CheckRequest {
    std::string baseDirectory;
    LanguageTable language;
    AnsiCodePage codePage;
};

// What a check found, as the window shows it.
struct CheckOutcome {
    SavedDisc saved;
    std::vector<Finding> findings;  // without the entries no one filled
    std::uint64_t bytes = 0;  // what the disc's files take
    bool stopped = false;  // cancelled: the findings are not whole
};

// The check of the BaseDirectory's disc as saved; it stops once goOn says no.
CheckOutcome CheckTheSavedDisc(const CheckRequest& request, const std::function<bool()>& goOn);

class CheckJob : public QObject {
    Q_OBJECT
public:
    using Checker = std::function<CheckOutcome(const CheckRequest& request, const std::function<bool()>& goOn)>;

    // Going, it cancels a check still running and waits for its thread.
    CheckJob(CheckRequest request, Checker checker, QObject* parent = nullptr);

    void start();
    void cancel() { thread_.Stop(); }

signals:
    void finished(const CheckOutcome& outcome);

private:
    void Run();

    const CheckRequest request_;
    const Checker checker_;
    JobThread thread_;
};
