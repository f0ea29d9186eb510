/*
 * Checks how streams drive a progress bar model. Attaching a bar to a stream posts a Start with
 * the stream's size and current position, and each read then posts a Step. A decompressor reports
 * against a maximum derived from its input and ends with a clearing Start(0, 0), even when it
 * fails. A compressor reports only its target's Start. RecordingBar logs each call and then passes
 * it to ProgressBarModel, so a test can check both the event sequence and the bar's final state.
 */
#include "persist/containers/progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "container_test_support.h"
#include "persist/containers/compression.h"
#include "persist/text/errors.h"

namespace vornak {
namespace {

// Records every event it receives, and keeps a bar's state.
struct RecordingBar : ProgressBarModel {
  // One logged call. For a Step, a holds the position and b stays 0; the defaulted equality lets
  // whole event vectors be compared.
  struct Event {
    char kind;  // 'S' Start, 'P' Step
    int64_t a, b;
    bool operator==(const Event&) const = default;
  };
  // Logs first and then forwards to the base, so IsClear and Position still track the real bar.
  void Start(int64_t maximum, int64_t position) override {
    events.push_back({'S', maximum, position});
    ProgressBarModel::Start(maximum, position);
  }
  void Step(int64_t position) override {
    events.push_back({'P', position, 0});
    ProgressBarModel::Step(position);
  }
  std::vector<Event> events;
};

TEST(Progress, TheBarFollowsStartAndStep) {
  ProgressBarModel bar;
  bar.Start(100, 10);
  EXPECT_EQ(bar.Maximum(), 100);
  EXPECT_EQ(bar.Position(), 10);
  bar.Step(60);
  EXPECT_EQ(bar.Position(), 60);
  bar.Step(100);  // reaching the maximum clears the bar
  EXPECT_TRUE(bar.IsClear());
  bar.Start(50, 0);
  // A Start with maximum 0 clears the bar, even straight after a non-empty Start.
  bar.Start(0, 0);
  EXPECT_TRUE(bar.IsClear());
}

TEST(Progress, StreamsPostStartOnAttachAndStepOnEveryRead) {
  RecordingBar bar;
  MemoryStream stream(std::string(10, 'x'));
  stream.Seek(2);
  stream.AttachProgress(&bar);
  char buffer[4];
  // Seek(2) followed by two 4-byte reads moves the position 2, 6, 10. Reaching the 10-byte size
  // clears the bar.
  stream.Read(buffer, 4);
  stream.Read(buffer, 4);
  std::vector<RecordingBar::Event> expected{{'S', 10, 2}, {'P', 6, 0}, {'P', 10, 0}};
  EXPECT_EQ(bar.events, expected);
  EXPECT_TRUE(bar.IsClear());
}

TEST(Progress, TheDecompressorCountsOutputAndClearsTheBarLast) {
  std::string original = test::PatternBytes(300000);
  MemoryStream source(CompressBytes(original));
  RecordingBar bar;
  {
    DecompressStream decompressor(source);
    decompressor.AttachProgress(&bar);
    EXPECT_EQ(decompressor.ReadAll(), original);
  }
  ASSERT_GE(bar.events.size(), 3u);
  // The first maximum is 12 times the compressed input size. The next-to-last event carries the
  // exact decompressed length, and the last is the clearing Start(0, 0).
  EXPECT_EQ(bar.events.front(), (RecordingBar::Event{'S', static_cast<int64_t>(12 * source.Size()), 0}));
  EXPECT_EQ(bar.events[bar.events.size() - 2].a, static_cast<int64_t>(original.size()));
  EXPECT_EQ(bar.events.back(), (RecordingBar::Event{'S', 0, 0}));
  EXPECT_TRUE(bar.IsClear());
}

TEST(Progress, AFailedDecompressionStillClearsTheBar) {
  std::string compressed = CompressBytes(test::PatternBytes(300000));
  // Only half the compressed bytes remain, so decompression must throw an Error partway through.
  MemoryStream source(compressed.substr(0, compressed.size() / 2));
  RecordingBar bar;
  try {
    DecompressStream decompressor(source);
    decompressor.AttachProgress(&bar);
    decompressor.ReadAll();
    ADD_FAILURE() << "no error";
  } catch (const Error&) {
  }
  // On the failure path, too, the last event is the clearing Start.
  EXPECT_EQ(bar.events.back(), (RecordingBar::Event{'S', 0, 0}));
}

TEST(Progress, SavingReportsOnlyTheCompressorsStart) {
  MemoryStream target(std::string(7, 'x'));
  target.Seek(7);
  RecordingBar bar;
  CompressStream compressor(target);
  compressor.AttachProgress(&bar);
  compressor.Write(test::PatternBytes(200000));
  compressor.Finish();
  // There is one event: maximum 7 and position 7, the target's size and position when the bar was
  // attached. Write and Finish add nothing.
  std::vector<RecordingBar::Event> expected{{'S', 7, 7}};
  EXPECT_EQ(bar.events, expected);
}

TEST(Progress, TheProcessWideBarIsNullUntilSet) {
  EXPECT_EQ(CurrentProgressBar(), nullptr);
  ProgressBarModel bar;
  SetCurrentProgressBar(&bar);
  EXPECT_EQ(CurrentProgressBar(), &bar);
  // Resets the global so that later tests find it null again.
  SetCurrentProgressBar(nullptr);
}

}  // namespace
}  // namespace vornak
