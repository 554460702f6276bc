// One disc image in the making, on a thread of its own so that a window stays
// responsive: start() it, follow progress(), cancel() it; finished() comes
// once, on the thread that owns the job.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "DiscImage.h"
#include "JobThread.h"

class ImageJob : public QObject {
    Q_OBJECT
public:
    using Maker = std::function<ImageOutcome(const std::string& disc, const std::string& image,
                                             const std::string& label, const ImageProgress& progress)>;

    // The names in the file system's bytes, as MakeDiscImage takes them.
    // Going, it cancels an image still in the making and waits for its thread.
    ImageJob(std::string disc, std::string image, std::string label, Maker maker, QObject* parent = nullptr);

    void start();
    void cancel() { thread_.Stop(); }

signals:
    void progress(int percent);
    void finished(const ImageOutcome& outcome);

private:
    void Run();

    const std::string disc_;
    const std::string image_;
    const std::string label_;
    const Maker maker_;
    JobThread thread_;
};
