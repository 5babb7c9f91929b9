/*
 * Checks how lateness is turned into whole update steps of 17 ms, with the rest carried over, and
 * how frames are counted per second.
 */
#include "shell/frame_pacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, CatchUpStepsForLateness) {
  struct Case {
    int64_t lateMs;
    int steps;
    int64_t advance;
  };
  // 60 ms late holds 3 whole steps, 51 ms; the other 9 ms stay owed.
  const Case cases[] = {{0, 0, 0},   {16, 0, 0},  {17, 1, 17},    {33, 1, 17},
                        {34, 2, 34}, {60, 3, 51}, {1000, 58, 986}};
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.Start(5000, 17.0);
    EXPECT_EQ(pacer.TakeSteps(5000 + c.lateMs), c.steps) << "late " << c.lateMs;
    EXPECT_EQ(pacer.NextFrameMs(), 5000 + c.advance) << "late " << c.lateMs;
  }
}

TEST(FramePacer, FrameDueAfterOneWholeStep) {
  FramePacer pacer;
  pacer.Start(100, 17.0);
  EXPECT_FALSE(pacer.FrameDue(116));
  EXPECT_TRUE(pacer.FrameDue(117));
}

TEST(FramePacer, LongStallResynchronisesInsteadOfRunningEveryStep) {
  FramePacer pacer;
  pacer.Start(0, 17.0);
  // Ten minutes late gives one step and moves the schedule to now.
  EXPECT_EQ(pacer.TakeSteps(10 * 60 * 1000), 1);
  EXPECT_EQ(pacer.NextFrameMs(), 10 * 60 * 1000);
  EXPECT_EQ(pacer.TakeSteps(10 * 60 * 1000 + 17), 1);
}

TEST(FpsCounter, SamplesOncePerSecond) {
  FpsCounter fps;
  fps.Start(0);
  // 58 frames end at 986; the one at 1003 closes the second as the 59th.
  for (int t = 17; t < 1000; t += 17) fps.Frame(t);
  EXPECT_EQ(fps.Fps(), 0);
  fps.Frame(1003);
  EXPECT_EQ(fps.Fps(), 59);
}
