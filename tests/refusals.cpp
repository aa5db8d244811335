// Stacks in several threads refusing at once, through the real standard output, for
// check_refusals.cmake to count. static_refusals.cpp adds a refusal before main and one after.
#include "Stack.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>

extern const bool earlyPopGaveEmptyResult;  // in static_refusals.cpp

int main()
{
    // Each of 4 threads pushes, pops and peeks 10,000 times each, in an order of its own, so that
    // different messages meet: 40,000 of each.
    std::array<std::thread, 4> threads;
    std::atomic<int> starting{4};  // the threads not yet ready: none starts before the others
    int first = 0;
    for (std::thread& thread : threads) {
        thread = std::thread([first, &starting] {
            Stack empty(1);
            Stack full(1);
            full.push(0);
            for (--starting; starting > 0;) {
                std::this_thread::yield();
            }
            for (int call = first; call < first + 30000; ++call) {
                call % 3 == 0   ? static_cast<void>(full.push(call))
                : call % 3 == 1 ? static_cast<void>(empty.pop())
                                : static_cast<void>(empty.peek());
            }
        });
        ++first;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return earlyPopGaveEmptyResult ? EXIT_SUCCESS : EXIT_FAILURE;
}
