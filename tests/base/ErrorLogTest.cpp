/*
 * Checks where a logged message goes: to the listeners, to the innermost open capture, or to
 * stderr when no capture is open. A listener may log and remove itself while it is being called.
 */
#include "base/ErrorLog.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ErrorLog, ListenersMayRemoveThemselvesAndLogWithoutRecursing) {
    ErrorLogCapture capture;
    std::vector<std::string> heard;
    // Declared before it is assigned because the lambda captures it by reference to remove itself.
    ErrorLog::Listener self;
    self = ErrorLog::Listener([&](ELogLevel, std::string_view a_text) {
        heard.emplace_back(a_text);
        ErrorLog::Warning("heard {0}", a_text);  // reaches the capture, not the listeners again
        ErrorLog::RemoveListener(self);
    });
    ErrorLog::AddListener(self);
    // Added twice on purpose: heard must still hold "first" only once.
    ErrorLog::AddListener(self);
    ErrorLog::Error("first");
    ErrorLog::Error("second");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_EQ(capture.Count(ELogLevel::Warning, "heard first"), 1);
    EXPECT_EQ(capture.Count(ELogLevel::Error), 2);
}

TEST(ErrorLog, CapturesNestAndPrintWhenNoneIsOpen) {
    testing::internal::CaptureStderr();
    {
        ErrorLogCapture outer;
        {
            ErrorLogCapture inner;
            ErrorLog::Log("inner");
            EXPECT_EQ(inner.Count(ELogLevel::Log, "inner"), 1);
        }
        ErrorLog::Log("outer");
        // A count of 1 shows that the inner message did not reach the outer capture as well.
        EXPECT_EQ(outer.Count(ELogLevel::Log), 1);
    }
    ErrorLog::Error("printed {0}", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: printed 1\n");
}

}  // namespace
}  // namespace korvane
