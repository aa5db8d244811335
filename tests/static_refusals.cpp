// Refusals while the program's static objects are set up, before main, and torn down, after it.
// This file does not include <iostream> and comes first among the program's sources, so with
// some standard libraries std::cout is not set up yet when the pop below writes its message.
#include "Stack.h"

#include <memory>

// An object whose destructor refuses a peek, once main has returned. It is made before anything
// in the program writes, so it is destroyed after whatever the writing set up for itself.
static const std::shared_ptr<void> refusesAtExit(nullptr,
                                                 [](void*) { static_cast<void>(Stack(1).peek()); });

extern const bool earlyPopGaveEmptyResult = Stack(1).pop() == EMPTY_RESULT;
