/*
 * Pins down what happens when an event's handlers are bound and unbound, also in the middle of a
 * call, and when the event is copied. Handlers append lines to a shared list, and comparing that
 * list with the expected one shows who ran and in which order. Bindings are removed by hand
 * through the event, while a connection unbinds itself from the event it was made on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace cs {
namespace {

using Lines = std::vector<std::string>;

TEST(EngineEvent, AnUnboundHandlerIsNotCalledEvenFromWithinTheSameEvent) {
    Event<int> event;
    Lines lines;
    // Declared before the first handler, which captures it by reference and reads it only when
    // called, after the real binding has been stored.
    Event<int>::Binding second = 0;
    const Event<int>::Binding first = event.add([&](int n) {
        lines.push_back("first " + std::to_string(n));
        event.remove(second);
    });
    second = event.add([&](int n) { lines.push_back("second " + std::to_string(n)); });
    event.add([&](int n) { lines.push_back("third " + std::to_string(n)); });

    // The first handler removes the second before its turn, so invoke(1) gives "first 1" and
    // "third 1". With the first removed as well, invoke(2) gives only "third 2".
    event.invoke(1);
    event.remove(first);
    event.invoke(2);

    EXPECT_EQ(lines, (Lines{"first 1", "third 1", "third 2"}));
}

TEST(EngineEvent, AHandlerMayUnbindItselfAndBindAnotherThatRunsFromTheNextEvent) {
    Event<> event;
    Lines lines;
    Event<>::Binding self = 0;
    self = event.add([&, tag = std::string("once")] {
        event.remove(self);
        event.add([&] { lines.push_back("later"); });
        lines.push_back(tag);  // its captures outlive its unbinding for this call
    });

    // The first call notes "once" but does not run the handler bound during it. The second finds
    // only that new handler and notes "later".
    event.invoke();
    event.invoke();

    EXPECT_EQ(lines, (Lines{"once", "later"}));
}

TEST(EngineEvent, ACopyUnbindsOnlyItsOwnHandlers) {
    Event<> original;
    Lines lines;
    const Event<>::Binding binding = original.add([&] { lines.push_back("bound"); });
    Event<> copy = original;

    // The copied handler answers to the same binding, so the value from the original works here,
    // and the original keeps its own handler.
    copy.remove(binding);
    copy.invoke();
    original.invoke();

    EXPECT_EQ(lines, (Lines{"bound"}));
    EXPECT_TRUE(copy.empty());
}

// Components are copied with their events: a connection ends on the event it was made on, and
// one that outlives its event does nothing.
TEST(EngineEvent, AConnectionUnbindsFromItsOwnEventOnly) {
    Lines lines;
    Event<> original;
    std::optional<Event<>> copy;
    {
        const Event<>::Connection kept = original.connect([&] { lines.push_back("kept"); });
        copy.emplace(original);
        Event<>::Connection onCopy = copy->connect([&] { lines.push_back("copy"); });
        onCopy.disconnect();
        original.invoke();
        copy->invoke();
    }
    // `kept` ended with the block and unbound its handler from the original, so this call adds
    // nothing. The copy still holds its copied handler and adds the third "kept".
    original.invoke();
    copy->invoke();
    Event<>::Connection outlived;
    {
        Event<> shortLived;
        outlived = shortLived.connect([] {});
    }
    outlived.disconnect();

    EXPECT_EQ(lines, (Lines{"kept", "kept", "kept"}));
}

}  // namespace
}  // namespace cs
