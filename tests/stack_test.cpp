#include "Stack.h"  // first, so this file proves the header stands on its own

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include <cstdint>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <new>
#include <random>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr const char* fullLine = "Stack is full...! Cannot insert any more Data...\n";
constexpr const char* popEmptyLine = "The Stack is Empty..!\n";
constexpr const char* peekEmptyLine = "The Stack is Empty..! \n";
static_assert(EMPTY_RESULT == -999, "the value the pages promise callers");
// What Stack.h says the type refuses: to be copied, to be moved, to be made from a bare number.
static_assert(!std::is_copy_constructible_v<Stack> && !std::is_copy_assignable_v<Stack>);
static_assert(!std::is_move_constructible_v<Stack> && !std::is_move_assignable_v<Stack>);
static_assert(!std::is_convertible_v<std::int32_t, Stack>);

// What a CapturedOutput fails at, as a full disk would: taking any text, or flushing some.
enum class Fault { None, Write, Flush };

// Stands in for standard output while a test runs. It keeps no buffer of its own, so it sees
// every piece of text the stream hands it. Text only counts as written once it has been
// flushed: anything still waiting for a flush is marked, and so is each piece handed over
// while earlier text was still waiting, or that goes on with a line begun in another piece.
// A message that is not one whole line, written at once on its own and flushed, fails the
// comparison. Going away, it gives std::cout back its buffer, a good state and no exceptions.
class CapturedOutput : std::streambuf {
public:
    explicit CapturedOutput(Fault failing = Fault::None)
        : fault(failing), saved(std::cout.rdbuf(this))
    {
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    CapturedOutput(CapturedOutput&&) = delete;
    CapturedOutput& operator=(CapturedOutput&&) = delete;
    ~CapturedOutput() override
    {
        std::cout.exceptions(std::ios::goodbit);
        std::cout.rdbuf(saved);
    }

    // What reached standard output since the last call.
    std::string take()
    {
        const std::string pending = std::exchange(unflushed, {});
        return std::exchange(flushed, {}) +
               (pending.empty() ? "" : "[not flushed:" + pending + "]");
    }

private:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        if (fault == Fault::Write) {
            return 0;
        }
        const std::string_view piece(text, static_cast<std::size_t>(size));
        if (!piece.empty()) {
            unflushed += lineOpen || !unflushed.empty() ? "[next piece]" : "";
            unflushed += piece;
            lineOpen = piece.back() != '\n';
        }
        return size;
    }
    int_type overflow(int_type c) override
    {
        const char text = traits_type::to_char_type(c);
        const std::streamsize size = traits_type::eq_int_type(c, traits_type::eof()) ? 0 : 1;
        return xsputn(&text, size) == size ? traits_type::not_eof(c) : traits_type::eof();
    }
    int sync() override
    {
        if (fault == Fault::Flush && !unflushed.empty()) {
            return -1;
        }
        flushed += std::exchange(unflushed, {});
        return 0;
    }

    Fault fault;
    std::streambuf* saved;
    std::string flushed;
    std::string unflushed;
    bool lineOpen = false;  // the last piece did not end its line
};

TEST(StackEmpty, NewStackIsEmptyAndRefusesPopAndPeek)
{
    CapturedOutput out;
    Stack stack(3);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_FALSE(stack.isFull());
    EXPECT_EQ(out.take(), "");

    EXPECT_EQ(stack.pop(), EMPTY_RESULT);
    EXPECT_EQ(out.take(), popEmptyLine);
    EXPECT_EQ(stack.peek(), EMPTY_RESULT);
    EXPECT_EQ(out.take(), peekEmptyLine);
    EXPECT_TRUE(stack.isEmpty());

    // The refusals moved nothing: the first push is the only element.
    stack.push(5);
    EXPECT_EQ(stack.pop(), 5);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(out.take(), "");
}

TEST(StackFull, FillsRefusesWithoutOverwritingAndDrainsLastInFirstOut)
{
    CapturedOutput out;
    Stack stack(3);
    stack.push(10);
    stack.push(20);
    EXPECT_FALSE(stack.isFull());
    stack.push(30);
    EXPECT_TRUE(stack.isFull());
    EXPECT_FALSE(stack.isEmpty());
    EXPECT_EQ(out.take(), "");

    stack.push(40);
    EXPECT_EQ(out.take(), fullLine);
    EXPECT_TRUE(stack.isFull());
    EXPECT_EQ(stack.peek(), 30);

    EXPECT_EQ(stack.pop(), 30);
    EXPECT_FALSE(stack.isFull());
    EXPECT_EQ(stack.pop(), 20);
    EXPECT_EQ(stack.pop(), 10);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(stack.pop(), EMPTY_RESULT);
    EXPECT_EQ(out.take(), popEmptyLine);
}

TEST(StackPeek, LeavesTheStackAsItWas)
{
    CapturedOutput out;
    Stack stack(3);
    stack.push(7);
    stack.push(8);
    EXPECT_EQ(stack.peek(), 8);
    EXPECT_EQ(stack.peek(), 8);
    EXPECT_EQ(stack.pop(), 8);
    EXPECT_EQ(stack.pop(), 7);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(out.take(), "");
}

TEST(StackReuse, AcceptsAPushAfterAPopFromAFullStack)
{
    CapturedOutput out;
    Stack stack(2);
    stack.push(1);
    stack.push(2);
    EXPECT_EQ(stack.pop(), 2);
    stack.push(99);
    EXPECT_EQ(out.take(), "");
    EXPECT_TRUE(stack.isFull());
    EXPECT_EQ(stack.peek(), 99);
    stack.push(100);
    EXPECT_EQ(out.take(), fullLine);
    EXPECT_EQ(stack.pop(), 99);
    EXPECT_EQ(stack.pop(), 1);
}

TEST(StackNoRoom, ZeroOrNegativeCapacityIsEmptyAndFullForLife)
{
    for (const std::int32_t size : {0, -1, -3, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(size);
        CapturedOutput out;
        Stack stack(size);
        EXPECT_TRUE(stack.isEmpty());
        EXPECT_TRUE(stack.isFull());
        stack.push(1);
        stack.push(2);
        EXPECT_EQ(out.take(), std::string(fullLine) + fullLine);
        EXPECT_EQ(stack.peek(), EMPTY_RESULT);
        EXPECT_EQ(stack.pop(), EMPTY_RESULT);
        EXPECT_EQ(out.take(), std::string(peekEmptyLine) + popEmptyLine);
        EXPECT_TRUE(stack.isEmpty());
        EXPECT_TRUE(stack.isFull());
    }
}

TEST(StackSentinel, StoredSentinelComesBackWithoutAMessage)
{
    CapturedOutput out;
    Stack stack(1);
    stack.push(-999);  // the same value as EMPTY_RESULT, written out as a caller would
    EXPECT_EQ(stack.peek(), -999);
    EXPECT_EQ(stack.pop(), -999);
    EXPECT_EQ(out.take(), "");
    EXPECT_TRUE(stack.isEmpty());
}

TEST(StackMessages, ReadTheSameWhateverTheCallerSetOnTheStream)
{
    CapturedOutput out;
    std::ios saved(nullptr);
    saved.copyfmt(std::cout);
    // A line the caller has not flushed goes out before the first message, not with it.
    std::cout << "caller\n" << std::setw(30) << std::setfill('*') << std::left;
    Stack stack(0);
    stack.push(1);
    EXPECT_EQ(stack.pop(), EMPTY_RESULT);
    EXPECT_EQ(stack.peek(), EMPTY_RESULT);
    EXPECT_EQ(out.take(), "caller\n" + std::string(fullLine) + popEmptyLine + peekEmptyLine);
    EXPECT_EQ(std::cout.width(), 30) << "the caller's settings are theirs to keep";
    EXPECT_EQ(std::cout.fill(), '*');
    EXPECT_TRUE(std::cout.flags() & std::ios::left);
    // A stream the caller let fail stays failed, and prints nothing, until the caller clears it.
    std::cout.setstate(std::ios::failbit);
    stack.push(1);
    EXPECT_TRUE(std::cout.fail());
    EXPECT_EQ(out.take(), "");
    std::cout.copyfmt(saved);
}

// A message that cannot be written or flushed sets badbit, as any output to std::cout would;
// with exceptions turned on for badbit, the call throws instead.
TEST(StackMessages, ThatCannotBeWrittenSetBadbitOrThrowAsTheCallerChose)
{
    Stack stack(0);
    const std::map<std::string, std::function<void()>> refusals{
        {"push", [&stack] { stack.push(1); }},
        {"pop", [&stack] { stack.pop(); }},
        {"peek", [&stack] { static_cast<void>(stack.peek()); }}};
    for (const Fault fault : {Fault::Write, Fault::Flush}) {
        for (const auto& [call, refuse] : refusals) {
            SCOPED_TRACE(call + (fault == Fault::Write ? ", cannot write" : ", cannot flush"));
            {
                const CapturedOutput out(fault);
                EXPECT_NO_THROW(refuse());
                EXPECT_TRUE(std::cout.bad());
            }
            const CapturedOutput out(fault);
            std::cout.exceptions(std::ios::badbit);
            EXPECT_THROW(refuse(), std::ios_base::failure);
        }
    }
}

// More values than a 16-bit position or size could count, each back in its place.
TEST(StackLarge, FillsAndDrainsSeventyThousandValues)
{
    constexpr std::int32_t size = 70'000;
    CapturedOutput out;
    Stack stack(size);
    for (std::int32_t value = 0; value < size; ++value) {
        stack.push(value);
    }
    EXPECT_TRUE(stack.isFull());
    for (std::int32_t value = size - 1; value >= 0; --value) {
        ASSERT_EQ(stack.pop(), value);
    }
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(out.take(), "");
}

#ifdef __linux__
// The sanitizers reserve address space of their own and replace the allocator.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZED
#endif
#endif

// Hands a stack to code the compiler cannot see, so that an optimiser makes it as written
// instead of leaving out memory that nothing seems to use. The pointer is const; volatile, so
// that each call reads it anew, is what clang-tidy takes for data that may change.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
void (*const volatile use)(const Stack&) = [](const Stack&) {};

// Ends the process: with status 0 when a stack that needs more memory than the process may have
// left throws std::bad_alloc.
[[noreturn]] void makeAStackTooLargeForTheMemoryLeft()
{
    constexpr rlim_t twoGiB = rlim_t{2} << 30;
    const rlimit limit{twoGiB, twoGiB};
    setrlimit(RLIMIT_AS, &limit);
    try {
        const Stack stack(std::numeric_limits<std::int32_t>::max());
        use(stack);
    } catch (const std::bad_alloc&) {
        std::exit(0);
    }
    std::exit(1);
}

// What Stack.h says making a stack costs: memory that nothing has written yet takes none, and
// memory that cannot be had is a std::bad_alloc the caller can catch.
TEST(StackMemory, IsTakenUnwrittenAndItsLackIsABadAlloc)
{
#ifdef SANITIZED
    GTEST_SKIP() << "under a sanitizer";
#endif
    EXPECT_EXIT(makeAStackTooLargeForTheMemoryLeft(), testing::ExitedWithCode(0), "");
    // The most memory this process has had in use at once, in KiB.
    const auto peak = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;  // NOLINT(*-union-access): glibc puts it in a union of its own
    };
    const long before = peak();
    const Stack stack(1 << 26);  // 256 MiB
    use(stack);
    EXPECT_LT(peak() - before, 16 << 10) << "its values were written";
}
#endif

// Random runs against a plain model: a vector that may hold at most `capacity` values. The
// first call that differs stops the test, and its message lists the calls that led there.
TEST(StackModel, RandomOperationsMatchABoundedVector)
{
    std::mt19937 random(20261209);  // fixed, so a failure repeats
    std::uniform_int_distribution<int> pickOperation(0, 3);
    std::uniform_int_distribution<std::int32_t> pickValue(-1000, 1000);
    CapturedOutput out;

    for (std::int32_t capacity = 0; capacity <= 6; ++capacity) {
        for (int run = 0; run < 50; ++run) {
            Stack stack(capacity);
            std::vector<std::int32_t> model;
            std::string calls = "Stack stack(" + std::to_string(capacity) + ");";
            for (int step = 0; step < 40; ++step) {
                const bool empty = model.empty();
                const bool full = model.size() == static_cast<std::size_t>(capacity);
                const std::int32_t value = pickValue(random);
                const std::string top = testing::PrintToString(empty ? EMPTY_RESULT : model.back());
                std::string actual;  // what the call gives back, then what it prints
                std::string expected;
                switch (pickOperation(random)) {
                case 0:
                    calls += " push(" + std::to_string(value) + ");";
                    stack.push(value);
                    expected = full ? fullLine : "";
                    model.insert(model.end(), full ? 0 : 1, value);  // when there is room
                    break;
                case 1:
                    calls += " pop();";
                    actual = testing::PrintToString(stack.pop());
                    expected = top + (empty ? popEmptyLine : "");
                    model.resize(model.size() - (empty ? 0 : 1));
                    break;
                case 2:
                    calls += " peek();";
                    actual = testing::PrintToString(stack.peek());
                    expected = top + (empty ? peekEmptyLine : "");
                    break;
                default:
                    calls += " isEmpty(); isFull();";
                    actual = testing::PrintToString(std::pair(stack.isEmpty(), stack.isFull()));
                    expected = testing::PrintToString(std::pair(empty, full));
                    break;
                }
                ASSERT_EQ(actual + out.take(), expected) << "at the last of: " << calls;
            }
        }
    }
}

}  // namespace
