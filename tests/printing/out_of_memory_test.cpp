// Whichever allocation fails, no exception reaches the host, and no page prints with less than its mark.
#include "printing/job_test.h"

namespace {

// Runs the same two-page job over and over in one feature set, lets a single allocation of the
// module fail in each run, and holds the result against an undisturbed one.
class OutOfMemory : public JobTest {
protected:
    struct Outcome {
        bool operator==(const Outcome&) const = default;

        std::vector<Bytes> marks;
        std::vector<std::wstring> linesAsked;
        std::vector<uint16_t> payloadsAsked;
    };

    // Two sheets, so that the settings are loaded again and an output is repeated.
    Outcome PrintJob() {
        library.calls.clear();
        package->ResetJob();
        package->SetJobName("A name too long to be kept without an allocation");
        package->Attach(0, nullptr, &job);
        Outcome outcome;
        for (const uint32_t number : {1, 2}) {
            RECT rectangle{};
            if (package->IsPageReduced(&job, number, nullptr)) package->ComputeReduction(0, 0, &rectangle);
            const standin::JobOutput output = Print(number);
            outcome.marks.push_back(output.masks.empty() ? output.Stream() : output.masks[0].bits);
        }
        for (const RecordingLibrary::Call& call : library.calls) {
            if (call.record.mode == PackageMode::Tracking) {
                outcome.payloadsAsked.push_back(call.record.tracking.payloadLength);
            } else {
                outcome.linesAsked.emplace_back(call.record.pattern.lines[0]);
            }
        }
        return outcome;
    }

    void FailEachAllocationInTurn(MarkKind option) {
        StartJob(option);
        PrintJob();
        // The job before this one is thrown away, so the yardstick comes from a feature set that
        // has already printed, as in the runs below.
        const Outcome whole = PrintJob();
        ASSERT_FALSE(whole.marks[0].empty());

        // Only one fails, since the exception itself needs memory.
        int untilFailure = -1;
        // With the counter at 2, two calls succeed, the third gets null and leaves -1, and from
        // there the count only falls, so no second call fails.
        const auto fake = REDIRECT_IMPORT({plugin.Module()}, malloc, [&](size_t size) {
            return untilFailure-- == 0 ? nullptr : malloc(size);
        });
        int cancelled = 0;
        for (int failing = 0;; ++failing) {
            untilFailure = failing;
            const Outcome outcome = PrintJob();
            // Disarms the counter before the next job. A job of ten allocations has a failure for
            // 0 to 9; at 10 the counter ends at 0, nothing has failed, and the loop is done.
            if (std::exchange(untilFailure, -1) >= 0) break;
            if (package->IsCancelled()) {
                ++cancelled;
                // A cancelled job may lack marks, and the job after it runs without a check; the
                // one below must be whole again.
                PrintJob();
            } else {
                ASSERT_TRUE(outcome == whole) << "allocation " << failing;
            }
            ASSERT_TRUE(PrintJob() == whole) << "a job after allocation " << failing;
        }
        EXPECT_GT(cancelled, 0);
    }
};

TEST_F(OutOfMemory, CancelsAJobWithAWatermark) { FailEachAllocationInTurn(MarkKind::Watermark); }

TEST_F(OutOfMemory, CancelsAJobWithATrackingMark) {
    tracking.mode = TrackingMode::Presentation;
    tracking.itemKinds[0] = InfoItemKind::JobName;
    FailEachAllocationInTurn(MarkKind::IDTracking);
}

}  // namespace
