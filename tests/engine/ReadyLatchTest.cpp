#include "engine/ReadyLatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Log.h"

using namespace engine;

namespace {

TEST(ReadyLatchTest, WaitingCallbacksRunOnceInOrderAndLateOnesAtOnce) {
  ReadyLatch latch;
  std::string order;
  latch.WhenReady([&] { order += "a"; });
  latch.WhenReady([&] {
    order += "b";
    latch.WhenReady([&] { order += "c"; });  // the moment has come for it already
  });
  EXPECT_EQ(order, "");
  latch.Open();
  EXPECT_EQ(order, "abc");
  latch.Open();
  EXPECT_EQ(order, "abc");
  latch.WhenReady([&] { order += "d"; });
  EXPECT_EQ(order, "abcd");
}

TEST(ReadyLatchTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
  LogCapture logs;
  Log::SetQuiet(true);
  ReadyLatch latch;
  int ran = 0;
  latch.WhenReady([] { throw std::runtime_error("waiting one failed"); });
  latch.WhenReady([&] { ++ran; });
  latch.Open();
  EXPECT_NO_THROW(latch.WhenReady([] { throw std::runtime_error("late one failed"); }));
  latch.WhenReady([&] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(logs.Contains(LogLevel::Exception, "waiting one failed"));
  EXPECT_TRUE(logs.Contains(LogLevel::Exception, "late one failed"));
}

}  // namespace
