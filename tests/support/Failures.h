#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/RunTimeError.h"

namespace pellorin::testing {

// The run-time error an operation raises; a test failure when it raises none.
inline ErrorCode FailureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const RunTimeError& error) {
        return error.Code();
    }
    ADD_FAILURE() << "no run-time error";
    return ErrorCode::DeviceIoError;
}

}  // namespace pellorin::testing
