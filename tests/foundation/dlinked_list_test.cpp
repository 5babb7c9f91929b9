/*
 * Exercises the doubly linked list, its iterator, and the stack and queue, using one-letter items
 * so that a whole list reads as a short string. After a change, a test usually calls Names, which
 * walks the links in both directions and compares the walks with each other and with the count.
 * Errors go through ExpectError, which compares the full message text. Much of the rest pins down
 * how iterators behave when elements leave the list during a walk, since loops that remove while
 * walking depend on it.
 */
#include "foundation/dlinked_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/queue.h"
#include "foundation/stack.h"
#include "platform/error.h"

namespace {

// ToString supplies the text that Print shows for an element, while the tests read name directly.
struct Item {
  std::string name;
  std::string ToString() const { return name; }
};
using ItemPtr = std::shared_ptr<Item>;
using List = DLinkedList<Item>;

ItemPtr MakeItem(const std::string& name) { return std::make_shared<Item>(Item{name}); }

// Names in forward order, checked against a walk back from the tail, so a broken prev
// link shows up as well as a broken next link.
std::string Names(const List& list) {
  std::string forward;
  for (const auto& v : list) forward += v->name;
  std::string backward;
  int32_t steps = 0;
  for (auto n = list.Tail(); n != nullptr; n = n->Prev()) {
    // Putting each name at the front turns the backward walk into forward order, so that the two
    // strings can be compared directly.
    backward.insert(0, n->Value()->name);
    ++steps;
  }
  EXPECT_EQ(forward, backward) << "prev links disagree with next links";
  EXPECT_EQ(steps, list.Count());
  // Both ends must be null exactly when the count is 0; a stale end after the last removal would
  // show here.
  EXPECT_EQ(list.Head() == nullptr, list.Count() == 0);
  EXPECT_EQ(list.Tail() == nullptr, list.Count() == 0);
  return forward;
}

// Holds one shared object per letter, so comparing against Get('b') tests for the same object and
// not merely for equal text.
class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "b", "c", "d", "e"}) items_.push_back(MakeItem(n));
  }
  // Letters must lie in a to e, because c - 'a' indexes items_ unchecked. A repeated letter puts
  // the same object in twice: "abcab" makes five elements from three objects.
  std::shared_ptr<List> ListOf(const std::string& names) {
    auto list = List::Create();
    for (char c : names) list->AddLast(items_[static_cast<size_t>(c - 'a')]);
    return list;
  }
  ItemPtr Get(char c) { return items_[static_cast<size_t>(c - 'a')]; }

  std::vector<ItemPtr> items_;
};

void ExpectError(const std::function<void()>& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const GameError& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST_F(ListTest, InsertAtBothEndsAndMiddle) {
  auto list = List::Create();
  list->InsertAt(Get('b'), 0);
  list->InsertAt(Get('d'), 1);  // index == count appends
  list->AddFirst(Get('a'));
  // The list is "abd" at this point, so index 2 puts c in front of d.
  list->InsertAt(Get('c'), 2);
  list->AddLast(Get('e'));
  EXPECT_EQ(Names(*list), "abcde");
  EXPECT_EQ(list->First(), Get('a'));
  EXPECT_EQ(list->Last(), Get('e'));
  EXPECT_EQ(list->ValueAt(2), Get('c'));
}

TEST_F(ListTest, RemoveAtBothEndsAndMiddle) {
  auto list = ListOf("abcde");
  EXPECT_EQ(list->RemoveAt(2), Get('c'));
  EXPECT_EQ(Names(*list), "abde");
  EXPECT_EQ(list->RemoveFirst(), Get('a'));
  EXPECT_EQ(Names(*list), "bde");
  EXPECT_EQ(list->RemoveLast(), Get('e'));
  EXPECT_EQ(Names(*list), "bd");
  // Appending goes through the tail, so a tail still pointing at the removed e would lose this
  // element.
  list->AddLast(Get('a'));  // the tail is still right after removing the last element
  EXPECT_EQ(Names(*list), "bda");
}

TEST_F(ListTest, RemovingOnlyElementEmptiesBothEnds) {
  auto list = ListOf("a");
  EXPECT_EQ(list->RemoveAt(0), Get('a'));
  EXPECT_TRUE(list->IsEmpty());
  EXPECT_EQ(list->Head(), nullptr);
  EXPECT_EQ(list->Tail(), nullptr);
  // The emptied list must accept a first element again and set both ends to it.
  list->AddLast(Get('b'));
  EXPECT_EQ(Names(*list), "b");
}

TEST_F(ListTest, IndexErrorsHaveExactTextsAndLeaveListUnchanged) {
  auto list = ListOf("abc");
  struct Case {
    std::function<void()> op;
    std::string message;
  };
  // With three elements, reading, setting and removing reject index 3, but InsertAt, Swap and
  // Iterator accept the count itself, which is why their cases use 4. A null element is refused at
  // an index that would otherwise be valid.
  const std::vector<Case> cases = {
      {[&] { list->RemoveAt(3); }, "Index out of range! Index = 3, Length = 3"},
      {[&] { list->ValueAt(3); }, "Index out of range! Index = 3, Length = 3"},
      {[&] { list->ValueAt(-1); }, "Index out of range! Index = -1, Length = 3"},
      {[&] { list->InsertAt(Get('d'), 4); }, "Index out of range! Index = 4, Length = 3"},
      {[&] { list->InsertAt(Get('d'), -1); }, "Index out of range! Index = -1, Length = 3"},
      {[&] { list->SetAt(Get('d'), 3); }, "Index out of range! Index = 3, Length = 3"},
      {[&] { list->Swap(0, 4); }, "Index out of range! Index = 4, Length = 3"},
      {[&] { list->Iterator(4); }, "Index out of range! Index = 4, Length = 3"},
      {[&] { list->MoveToFirst(5); }, "Index out of range! Index = 5, Length = 3"},
      {[&] { list->AddLast(nullptr); }, "No element given."},
      {[&] { list->InsertAt(nullptr, 1); }, "No element given."},
      {[&] { list->SetAt(nullptr, 1); }, "No element given."},
  };
  // All cases run on the same list, so one that changed it before raising would also upset those
  // after it.
  for (const Case& c : cases) {
    ExpectError(c.op, c.message);
    EXPECT_EQ(Names(*list), "abc") << c.message;
  }
}

TEST_F(ListTest, EmptyListErrors) {
  auto list = List::Create();
  ExpectError([&] { list->First(); }, "Index out of range! Index = 0, Length = 0");
  // The last index is count - 1, which for an empty list is the -1 in the message.
  ExpectError([&] { list->Last(); }, "Index out of range! Index = -1, Length = 0");
  ExpectError([&] { list->RemoveFirst(); }, "Index out of range! Index = 0, Length = 0");
  list->Swap(0, 0);  // nothing to do, no error
  EXPECT_TRUE(list->IsEmpty());
}

TEST_F(ListTest, SetSwapAndMove) {
  auto list = ListOf("abc");
  // SetAt hands back the element it displaced, here b.
  EXPECT_EQ(list->SetAt(Get('e'), 1), Get('b'));
  EXPECT_EQ(Names(*list), "aec");
  list->Swap(0, 2);
  EXPECT_EQ(Names(*list), "cea");
  list->Swap(1, 1);
  EXPECT_EQ(Names(*list), "cea");
  list->Swap(0, 3);  // count stands for the last element
  EXPECT_EQ(Names(*list), "aec");
  // Moving shifts the others along and keeps their order: taking c from the end of "aec" gives
  // "cae", where a swap would give "cea".
  list->MoveToFirst(2);
  EXPECT_EQ(Names(*list), "cae");
  list->MoveToLast(0);
  EXPECT_EQ(Names(*list), "aec");
}

TEST_F(ListTest, SearchesCompareByIdentity) {
  // a and b each occur twice, so the first and last positions differ: b sits at 1 and 4.
  auto list = ListOf("abcab");
  EXPECT_EQ(list->IndexOf(Get('b')), 1);
  EXPECT_EQ(list->Search(Get('b')), 1);
  EXPECT_EQ(list->LastIndexOf(Get('b')), 4);
  EXPECT_EQ(list->IndexOf(Get('e')), -1);
  EXPECT_EQ(list->LastIndexOf(Get('e')), -1);
  EXPECT_FALSE(list->Contains(MakeItem("a")));  // same text, another object
  EXPECT_TRUE(list->Contains(Get('c')));
}

TEST_F(ListTest, MiddleRemovalsKeepCopyLastIndexOfAndBackwardWalk) {
  auto list = ListOf("abcde");
  list->RemoveAt(1);
  // Indexes close up after each removal: without b the list is "acde", and index 2 is now d.
  list->RemoveAt(2);  // d
  EXPECT_EQ(Names(*list), "ace");
  // Two middle removals have moved e from index 4 to 2, so a position remembered from before would
  // be wrong.
  EXPECT_EQ(list->LastIndexOf(Get('e')), 2);
  EXPECT_EQ(list->LastIndexOf(Get('a')), 0);
  auto copy = list->Copy();
  EXPECT_EQ(Names(*copy), "ace");
  EXPECT_EQ(copy->First(), list->First());  // values are shared
  std::string backward;
  // Starting at the count places the cursor behind the last element, so the first Previous returns
  // e.
  for (auto it = list->Iterator(list->Count()); it->HasPrevious();) backward += it->Previous()->name;
  EXPECT_EQ(backward, "eca");
}

TEST_F(ListTest, ArraysAndBulkOperations) {
  auto list = List::FromArray({Get('c'), Get('a'), Get('b')});
  EXPECT_EQ(Names(*list), "cab");
  EXPECT_EQ(list->ToArray(), (std::vector<ItemPtr>{Get('c'), Get('a'), Get('b')}));

  auto other = ListOf("abc");
  // ContainsAll ignores order, so "cab" matches "abc", while EqualsInOrder compares position by
  // position.
  EXPECT_TRUE(list->ContainsAll(*other));
  EXPECT_FALSE(list->EqualsInOrder(*other));
  EXPECT_TRUE(list->EqualsInOrder(*ListOf("cab")));
  EXPECT_FALSE(list->ContainsAll(*ListOf("ab")));  // counts differ
  EXPECT_FALSE(list->ContainsAll(*ListOf("abd")));

  list->AddAll(*list);  // appending itself takes a snapshot first
  EXPECT_EQ(Names(*list), "cabcab");
  list->Clear();
  EXPECT_EQ(Names(*list), "");
  list->AddAll(*other);
  EXPECT_EQ(Names(*list), "abc");
  list->RemoveAll();
  EXPECT_TRUE(list->IsEmpty());
}

TEST_F(ListTest, NodeAtAndIndexOfNode) {
  auto list = ListOf("abc");
  // NodeAt clamps to the nearest end, where ValueAt raises for the same indexes -1 and 3.
  EXPECT_EQ(list->NodeAt(-1), list->Head());
  EXPECT_EQ(list->NodeAt(3), list->Tail());
  EXPECT_EQ(list->NodeAt(1)->Value(), Get('b'));
  EXPECT_EQ(list->IndexOfNode(list->Tail()), 2);
  EXPECT_EQ(list->IndexOfNode(nullptr), -1);
}

TEST_F(ListTest, IteratorOnEmptyListHasNothing) {
  auto list = List::Create();
  auto it = list->Iterator(0);
  EXPECT_FALSE(it->HasNext());
  ExpectError([&] { it->Next(); }, "Iterator out of bounds.");
  ExpectError([&] { it->Previous(); }, "Iterator out of bounds.");
  ExpectError([&] { it->Remove(); }, "Last return node is null. Iterator not moved.");
  // Add works relative to the last returned element. Nothing has been returned yet, so its
  // position comes out as -1, and that is the index the error names.
  ExpectError([&] { it->Add(Get('a')); }, "Index out of range! Index = -1, Length = 0");
}

TEST_F(ListTest, NextThenPreviousOnFreshIterator) {
  auto list = ListOf("abc");
  auto it = list->Iterator(0);
  EXPECT_EQ(it->NextIndex(), 0);
  EXPECT_EQ(it->Next(), Get('a'));
  EXPECT_EQ(it->NextIndex(), 1);
  // After Next the cursor stands on b, and Previous returns that b rather than a again. The two
  // calls do not undo each other, so code that turns round in the middle of a walk must allow for
  // it.
  EXPECT_EQ(it->Previous(), Get('b'));
  EXPECT_EQ(it->NextIndex(), 0);
  EXPECT_EQ(it->PreviousIndex(), 0);  // the node before b is a
}

TEST_F(ListTest, WalkRemovingElementsKeepsGoing) {
  auto list = ListOf("abcde");
  std::string seen;
  for (auto it = list->Iterator(0); it->HasNext();) {
    auto v = it->Next();
    seen += v->name;
    // The three removals cover the head, a middle node and the tail, each made right after Next
    // has moved the cursor on.
    if (v == Get('a') || v == Get('c') || v == Get('e')) {
      EXPECT_EQ(it->Remove(), v);
    }
  }
  EXPECT_EQ(seen, "abcde");
  EXPECT_EQ(Names(*list), "bd");
}

TEST_F(ListTest, SecondRemoveOfSameElementRaises) {
  auto list = ListOf("ab");
  auto it = list->Iterator(0);
  it->Next();
  it->Remove();
  // The iterator still remembers a as its last returned element, but a is no longer in the list,
  // so its index is -1. The cursor already stood on b, which is why the walk can go on after the
  // error.
  ExpectError([&] { it->Remove(); }, "Index out of range! Index = -1, Length = 1");
  EXPECT_EQ(Names(*list), "b");
  EXPECT_EQ(it->Next(), Get('b'));
  EXPECT_FALSE(it->HasNext());
}

TEST_F(ListTest, BackwardWalkRemovingElements) {
  auto list = ListOf("abcd");
  std::string seen;
  for (auto it = list->Iterator(list->Count()); it->HasPrevious();) {
    auto v = it->Previous();
    seen += v->name;
    // d is the tail and b a middle node; the cursor has already stepped to the element before, so
    // removing the returned one does not disturb it.
    if (v == Get('d') || v == Get('b')) it->Remove();
  }
  EXPECT_EQ(seen, "dcba");
  EXPECT_EQ(Names(*list), "ac");
}

TEST_F(ListTest, IteratorAddInsertsBeforeLastReturned) {
  auto list = ListOf("bd");
  auto it = list->Iterator(0);
  it->Next();  // b
  // Add places the element before the last returned one and leaves the cursor alone: "bd" becomes
  // "abd", and Next still gives d. Insert below does the same in front of d, giving "abcd".
  EXPECT_EQ(it->Add(Get('a')), Get('a'));
  EXPECT_EQ(it->Next(), Get('d'));
  it->Insert(Get('c'));
  EXPECT_FALSE(it->HasNext());
  EXPECT_EQ(Names(*list), "abcd");
}

TEST_F(ListTest, CursorOnElementRemovedFromListWalksOn) {
  auto list = ListOf("abc");
  auto it = list->Iterator(0);
  it->Next();         // cursor now on b
  list->RemoveAt(1);  // b leaves the list behind the iterator's back
  // The iterator keeps the removed node alive, and that node still leads on to c. Clearing a
  // node's links on removal would cut this walk short.
  EXPECT_EQ(it->Next(), Get('b'));
  EXPECT_EQ(it->Next(), Get('c'));
  EXPECT_FALSE(it->HasNext());
}

TEST_F(ListTest, RangeForSurvivesRemovingCurrent) {
  auto list = ListOf("abcd");
  std::string seen;
  for (const auto& v : *list) {
    seen += v->name;
    // The loop's current node is taken out while v is still in use, so the node must survive until
    // the loop has stepped on to c.
    if (v == Get('b')) list->RemoveAt(list->IndexOf(v));
  }
  EXPECT_EQ(seen, "abcd");
  EXPECT_EQ(Names(*list), "acd");
}

TEST_F(ListTest, PrintWritesRuleIndexedLinesAndEmptyMarker) {
  auto list = ListOf("ab");
  testing::internal::CaptureStdout();
  list->Print();
  // An empty list prints its marker between two rules of its own.
  List::Create()->Print();
  const std::string rule(32, '-');
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            rule + "\n0.  a\n1.  b\n" + rule + "\n" + rule + "\nEmpty List\t\t\t\t\t   \n" + rule + "\n");
}

TEST_F(ListTest, LongListDestroysWithoutDeepRecursion) {
  auto list = List::Create();
  // One shared item fills every node, so the test loads the chain of nodes and not the items.
  for (int i = 0; i < 200000; ++i) list->AddLast(Get('a'));
  EXPECT_EQ(list->Count(), 200000);
  list.reset();  // would overflow the stack if nodes were released recursively
}

TEST_F(ListTest, StackIsLastInFirstOut) {
  auto stack = Stack<Item>::Create();
  // An empty stack raises the list's own error for index 0, the place where its top is looked up.
  ExpectError([&] { stack->Pop(); }, "Index out of range! Index = 0, Length = 0");
  ExpectError([&] { stack->Peek(); }, "Index out of range! Index = 0, Length = 0");
  stack->Push(Get('a'));
  stack->Push(Get('b'));
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(stack->Peek(), Get('b'));
  EXPECT_EQ(stack->Pop(), Get('b'));
  EXPECT_EQ(stack->Pop(), Get('a'));
  EXPECT_TRUE(stack->IsEmpty());
  stack->Push(Get('c'));
  stack->Clear();
  EXPECT_TRUE(stack->IsEmpty());
}

TEST_F(ListTest, QueueIsFirstInFirstOut) {
  auto queue = Queue<Item>::Create();
  // The front of the queue is index 0 too, so an empty queue gives the same message as an empty
  // stack.
  ExpectError([&] { queue->Dequeue(); }, "Index out of range! Index = 0, Length = 0");
  queue->Enqueue(Get('a'));
  queue->Enqueue(Get('b'));
  EXPECT_EQ(queue->Peek(), Get('a'));
  EXPECT_EQ(queue->Dequeue(), Get('a'));
  EXPECT_EQ(queue->Count(), 1);
  EXPECT_EQ(queue->Dequeue(), Get('b'));
  EXPECT_TRUE(queue->IsEmpty());
}

}  // namespace
