#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ImageJob.h"

namespace {

// Reports written bytes of 0, 1, 1, 2 and 4 of 4, then the outcome.
ImageOutcome FourSteps(const std::string&, const std::string&, const std::string&, const ImageProgress& progress)
{
    for (std::uint64_t written : {0, 1, 1, 2, 4})
        if (!progress(written, 4))
            return {ImageResult::Cancelled, {}};
    return {ImageResult::Made, {}};
}

TEST(ImageJob, ShowsEachPercentOnceAndFinishesOnceOnItsOwnThread)
{
    ImageJob job("disc", "disc.iso", "LABEL", FourSteps);
    std::vector<int> shown;
    std::vector<ImageResult> results;
    bool onOwnThread = true;
    QObject::connect(&job, &ImageJob::progress, [&](int percent) { shown.push_back(percent); });
    QObject::connect(&job, &ImageJob::finished, [&](const ImageOutcome& outcome) {
        results.push_back(outcome.result);
        onOwnThread = onOwnThread && QThread::currentThread() == job.thread();
    });
    job.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<int>{0, 25, 50, 100}));
    EXPECT_EQ(results, std::vector<ImageResult>{ImageResult::Made});
    EXPECT_TRUE(onOwnThread);
}

TEST(ImageJob, AJobThatGoesWhileMakingCancelsAndWaitsForItsImage)
{
    std::atomic<bool> making = false;
    std::atomic<bool> stopped = false;
    bool finished = false;
    auto job = std::make_unique<ImageJob>("disc", "disc.iso", "LABEL",
                                          [&](const std::string&, const std::string&, const std::string&,
                                              const ImageProgress& progress) {
                                              making = true;
                                              while (progress(1, 2))
                                                  std::this_thread::yield();
                                              stopped = true;
                                              return ImageOutcome{ImageResult::Cancelled, {}};
                                          });
    QObject::connect(job.get(), &ImageJob::finished, [&] { finished = true; });
    job->start();
    while (!making)
        std::this_thread::yield();
    job.reset();
    EXPECT_TRUE(stopped);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
}

}  // namespace
