// Ignores what peek gives back, which the compiler must warn about: check_peek_warning builds it.
#include "Stack.h"

void ignorePeek(const Stack& stack)
{
    stack.peek();
}
