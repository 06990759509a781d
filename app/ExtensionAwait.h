#pragma once
// Makes an asynchronous engine operation (a scene load, a web request) awaitable from a routine.

#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

namespace ExtensionAwait {

// Resumes the awaiting routine once the operation has completed.
inline engine::Wait GetAwaiter(std::shared_ptr<engine::AsyncOperation> operation) {
  return engine::Await(std::move(operation));
}

}  // namespace ExtensionAwait
