#include "CheckJob.h"

#include "DiscTexts.h"

CheckOutcome CheckTheSavedDisc(const CheckRequest& request, const std::function<bool()>& goOn)
{
    CheckOutcome outcome;
    outcome.saved = ReadSavedDisc(request.baseDirectory, request.language, request.codePage.Leads());
    outcome.findings = WithoutUnusedEntries(CheckSavedDisc(request.baseDirectory, outcome.saved,
                                                           StoredToFileSystem(request.codePage), &outcome.bytes, goOn),
                                            outcome.saved.model, request.language, request.codePage);
    return outcome;
}

CheckJob::CheckJob(CheckRequest request, Checker checker, QObject* parent)
    : QObject(parent), request_(std::move(request)), checker_(std::move(checker))
{
}

void CheckJob::start()
{
    thread_.Start([this] { Run(); });
}

// As the image job's: a call still queued when the job goes is dropped with it.
void CheckJob::Run()
{
    CheckOutcome outcome = checker_(request_, [this] { return thread_.GoOn(); });
    outcome.stopped = !thread_.GoOn();
    QMetaObject::invokeMethod(this, [this, outcome = std::move(outcome)] { emit finished(outcome); }, Qt::QueuedConnection);
}
