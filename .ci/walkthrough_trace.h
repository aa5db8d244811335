// Forced in ahead of app/main.cpp (g++ -include) by .ci/pages, so that main's Stack is the
// real one wrapped, which also works out the README's walkthrough on standard error as main
// calls it: a row a call, "CALL|PRINTED BY|IN USE|TOP" (.ci/pages adds the step and the line
// the run printed), and the array at four moments, a value a pop left behind in parentheses,
// "?" in a cell never written.
#pragma once

#include "Stack.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

class TracedStack {
public:
    explicit TracedStack(std::int32_t size) : stack(size), cells(static_cast<std::size_t>(size))
    {
        row("`Stack stack(" + std::to_string(size) + ")`", false);
        draw("a new stack");
    }
    ~TracedStack() { draw("at the end"); }
    void push(std::int32_t value)
    {
        const bool refused = stack.isFull();
        stack.push(value);
        if (!refused) {
            cells[used++] = std::to_string(value);
        }
        row("`push(" + std::to_string(value) + ")`", refused);
        if (!refused && stack.isFull()) {
            draw("full, after push(" + std::to_string(value) + ")");
        }
    }
    std::int32_t pop() { return take("pop", true); }
    std::int32_t peek() { return take("peek", false); }

private:
    std::int32_t take(const std::string& name, bool pop)
    {
        const bool refused = stack.isEmpty();
        const std::int32_t value = pop ? stack.pop() : stack.peek();
        used -= pop && !refused ? 1 : 0;
        row("`" + name + "()` gives " + std::to_string(value), refused);
        if (pop && !refused && ++pops == 1) {
            draw("after the first pop");
        }
        return value;
    }
    void row(const std::string& call, bool refused) const
    {
        std::string inUse = used ? "" : " ";
        for (std::size_t i = 0; i < used; ++i) {
            inUse += (i ? " " : "") + cells[i];
        }
        std::cerr << call + (refused ? "|the stack|`[" : "|main|`[") + inUse + "]`|" + top() + "\n";
    }
    void draw(const std::string& title)
    {
        std::string index = "\nindex ", border = "\n        +", items = "\nitems   |";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            index += "     " + std::to_string(i);
            border += "-----+";
            items += cells[i].empty() ? "  ?  |"
                     : i < used       ? "  " + cells[i] + "  |"
                                      : " (" + cells[i] + ") |";
        }
        std::cerr << (drawings++ ? "\n" : "") + title + ": top = " + top() + index + border +
                         items + border + "\n" + std::string(5 + 6 * used, ' ') + "^ top\n";
    }
    std::string top() const { return std::to_string(static_cast<int>(used) - 1); }

    Stack stack;
    std::vector<std::string> cells;  // what each cell of the array holds: "" if never written
    std::size_t used = 0;
    int pops = 0;
    int drawings = 0;
};
#define Stack TracedStack
