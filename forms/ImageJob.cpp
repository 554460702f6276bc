#include "ImageJob.h"

ImageJob::ImageJob(std::string disc, std::string image, std::string label, Maker maker, QObject* parent)
    : QObject(parent), disc_(std::move(disc)), image_(std::move(image)), label_(std::move(label)), maker_(std::move(maker))
{
}

void ImageJob::start()
{
    thread_.Start([this] { Run(); });
}

// The signals go out on the thread the job belongs to, through queued calls;
// one still queued when the job goes is dropped with it.
void ImageJob::Run()
{
    int shown = -1;
    const ImageOutcome outcome = maker_(disc_, image_, label_, [this, &shown](std::uint64_t written, std::uint64_t total) {
        const int percent = total == 0 ? 0 : static_cast<int>(written * 100 / total);
        if (percent != shown) {
            shown = percent;
            QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
        }
        return thread_.GoOn();
    });
    QMetaObject::invokeMethod(this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
}
