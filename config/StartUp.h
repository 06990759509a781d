#pragma once
// The moment start-up has ended: the start-up manager opens it once the remote configuration is
// ready and the services are made; what the configuration sets on screen waits for it.

#include "engine/ReadyLatch.h"

namespace StartUp {

// This run's moment.
engine::ReadyLatch& Ended();

}  // namespace StartUp
