#pragma once
#include <cstdint>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/list_interfaces.h"

// The message texts of the list family, shared by every element type.
[[noreturn]] void ThrowListIndexError(int32_t index, int32_t length);
[[noreturn]] void ThrowNoElementGiven();
[[noreturn]] void ThrowIteratorOutOfBounds();
[[noreturn]] void ThrowNoLastReturned();
// Writes the list's text form: a rule, "index.  text" per element (or "Empty List"),
// the rule again.
void PrintListLines(const std::vector<std::string>& texts);

// The text an element shows in Print: its own ToString() when it has one, else its
// address (elements compare by identity, so the address tells them apart).
template <class T>
std::string ListElementText(const std::shared_ptr<T>& value) {
  if constexpr (requires { value->ToString(); }) {
    return value->ToString();
  } else {
    std::ostringstream out;
    out << static_cast<const void*>(value.get());
    return out.str();
  }
}

template <class T>
class DLinkedList;

// One link of the list. The next link owns the following node; the prev link is a back
// reference. A node that leaves the list keeps its value and next link, so an iterator
// whose cursor rests on it can still walk on to the elements that followed it.
template <class T>
class DLinkedListNode {
 public:
  static std::shared_ptr<DLinkedListNode> Create(std::shared_ptr<T> value,
                                                 const std::shared_ptr<DLinkedListNode>& prev,
                                                 std::shared_ptr<DLinkedListNode> next) {
    if (value == nullptr) ThrowNoElementGiven();
    auto node = std::make_shared<DLinkedListNode>();
    node->value_ = std::move(value);
    node->prev_ = prev;
    node->next_ = std::move(next);
    return node;
  }

  void SetValue(std::shared_ptr<T> value) {
    if (value == nullptr) ThrowNoElementGiven();
    value_ = std::move(value);
  }
  void Clear() {
    value_.reset();
    prev_.reset();
    next_.reset();
  }

  const std::shared_ptr<T>& Value() const { return value_; }
  std::shared_ptr<DLinkedListNode> Prev() const { return prev_.lock(); }
  const std::shared_ptr<DLinkedListNode>& Next() const { return next_; }

 private:
  friend class DLinkedList<T>;
  std::shared_ptr<T> value_;
  std::weak_ptr<DLinkedListNode> prev_;
  std::shared_ptr<DLinkedListNode> next_;
};

// Walks a DLinkedList in both directions. It stays usable while the walk removes the
// element it returned last, or inserts before it.
template <class T>
class DLinkedListIterator : public AbstractListIterator<T> {
 public:
  using Node = DLinkedListNode<T>;

  static std::shared_ptr<DLinkedListIterator> Create(int32_t start, std::shared_ptr<DLinkedList<T>> list) {
    list->CheckIndex(start);
    auto it = std::make_shared<DLinkedListIterator>();
    it->cursor_ = list->NodeAt(start);
    it->list_ = std::move(list);
    return it;
  }

  bool HasNext() const override { return cursor_ != nullptr; }
  std::shared_ptr<T> Next() override {
    if (cursor_ == nullptr) ThrowIteratorOutOfBounds();
    lastReturned_ = cursor_;
    cursor_ = cursor_->Next();
    return lastReturned_->Value();
  }
  std::shared_ptr<T> Remove() override {
    if (lastReturned_ == nullptr) ThrowNoLastReturned();
    return list_->RemoveAt(LastIndex());
  }
  bool HasPrevious() const override { return cursor_ != nullptr; }
  std::shared_ptr<T> Previous() override {
    if (cursor_ == nullptr) ThrowIteratorOutOfBounds();
    lastReturned_ = cursor_;
    cursor_ = cursor_->Prev();
    return lastReturned_->Value();
  }
  int32_t NextIndex() const override { return list_->IndexOfNode(cursor_); }
  int32_t PreviousIndex() const override {
    return lastReturned_ == nullptr ? -1 : list_->IndexOfNode(lastReturned_->Prev());
  }
  std::shared_ptr<T> Add(std::shared_ptr<T> value) override {
    list_->InsertAt(value, LastIndex());
    return value;
  }
  void Insert(std::shared_ptr<T> value) override { list_->InsertAt(std::move(value), LastIndex()); }
  // Position of the element returned last; -1 when there is none or it has been removed.
  int32_t LastIndex() const { return list_->IndexOfNode(lastReturned_); }

 private:
  std::shared_ptr<DLinkedList<T>> list_;
  std::shared_ptr<Node> cursor_;
  std::shared_ptr<Node> lastReturned_;
};

// The program's general collection: a doubly linked list of shared object references
// with 0-based positions. Elements compare by identity. A failed operation leaves the
// list unchanged.
template <class T>
class DLinkedList : public AbstractList<T>, public std::enable_shared_from_this<DLinkedList<T>> {
 public:
  using Node = DLinkedListNode<T>;
  using Value = std::shared_ptr<T>;

  static std::shared_ptr<DLinkedList> Create() { return std::make_shared<DLinkedList>(); }
  static std::shared_ptr<DLinkedList> FromArray(const std::vector<Value>& values) {
    auto list = Create();
    for (const Value& v : values) list->AddLast(v);
    return list;
  }

  DLinkedList() = default;
  DLinkedList(const DLinkedList&) = delete;
  DLinkedList& operator=(const DLinkedList&) = delete;
  // Unlinks node by node, so a long list never unwinds recursively.
  ~DLinkedList() override {
    while (head_ != nullptr) head_ = std::move(head_->next_);
  }

  void InsertAt(Value value, int32_t index) override {
    CheckInsertIndex(index);
    if (index == 0) {
      auto node = Node::Create(std::move(value), nullptr, head_);
      if (count_ == 0) {
        tail_ = node;
      } else {
        head_->prev_ = node;
      }
      head_ = node;
    } else {
      auto p = NodeAt(index - 1);
      auto node = Node::Create(std::move(value), p, p->next_);
      p->next_ = node;
      if (index == count_) {
        tail_ = node;
      } else {
        node->next_->prev_ = node;
      }
    }
    ++count_;
  }
  void AddFirst(Value value) override { InsertAt(std::move(value), 0); }
  void AddLast(Value value) override { InsertAt(std::move(value), count_); }

  Value RemoveAt(int32_t index) override {
    CheckElementIndex(index);
    std::shared_ptr<Node> removed;
    if (count_ == 1) {
      removed = head_;
      head_.reset();
      tail_.reset();
    } else if (index == 0) {
      removed = head_;
      head_ = head_->next_;
      head_->prev_.reset();
    } else {
      auto p = NodeAt(index - 1);
      removed = p->next_;
      p->next_ = removed->next_;
      if (p->next_ != nullptr) p->next_->prev_ = p;
      if (index == count_ - 1) tail_ = p;
    }
    removed->prev_.reset();
    --count_;
    return removed->value_;
  }
  Value RemoveFirst() override { return RemoveAt(0); }
  Value RemoveLast() override { return RemoveAt(count_ - 1); }
  void Clear() override { RemoveAll(); }
  void RemoveAll() override {
    while (count_ > 0) RemoveAt(0);
  }

  Value ValueAt(int32_t index) const override {
    CheckElementIndex(index);
    return NodeAt(index)->value_;
  }
  Value First() const override { return ValueAt(0); }
  Value Last() const override { return ValueAt(count_ - 1); }
  Value SetAt(Value value, int32_t index) override {
    CheckElementIndex(index);
    auto node = NodeAt(index);
    Value old = node->value_;
    node->SetValue(std::move(value));
    return old;
  }
  // Index count stands for the last element here, as in CheckIndex.
  void Swap(int32_t i, int32_t j) override {
    if (i == j) return;
    CheckIndex(i);
    CheckIndex(j);
    auto a = NodeAt(i);
    auto b = NodeAt(j);
    Value va = a->value_;
    a->SetValue(b->value_);
    b->SetValue(std::move(va));
  }
  void MoveToFirst(int32_t index) override { AddFirst(RemoveAt(index)); }
  void MoveToLast(int32_t index) override { AddLast(RemoveAt(index)); }

  // A new list sharing the same values in the same order.
  std::shared_ptr<DLinkedList> Copy() const { return FromArray(ToArray()); }
  int32_t Count() const override { return count_; }
  bool IsEmpty() const override { return count_ == 0; }
  std::vector<Value> ToArray() const override {
    std::vector<Value> values;
    values.reserve(static_cast<size_t>(count_));
    for (auto n = head_; n != nullptr; n = n->next_) values.push_back(n->value_);
    return values;
  }

  bool Contains(const Value& value) const override { return IndexOf(value) >= 0; }
  int32_t IndexOf(const Value& value) const override {
    int32_t i = 0;
    for (auto n = head_; n != nullptr; n = n->next_, ++i) {
      if (n->value_ == value) return i;
    }
    return -1;
  }
  int32_t Search(const Value& value) const override { return IndexOf(value); }
  int32_t LastIndexOf(const Value& value) const override {
    int32_t i = count_ - 1;
    for (auto n = tail_; n != nullptr; n = n->prev_.lock(), --i) {
      if (n->value_ == value) return i;
    }
    return -1;
  }

  // Starts on the element at start; start == count starts on the last element, so a
  // walk with Previous runs backwards from the end.
  std::shared_ptr<AbstractListIterator<T>> Iterator(int32_t start) override {
    return DLinkedListIterator<T>::Create(start, this->shared_from_this());
  }

  void AddAll(const AbstractList<T>& other) override {
    for (const Value& v : other.ToArray()) AddLast(v);
  }
  bool ContainsAll(const AbstractList<T>& other) const override {
    if (other.Count() != count_) return false;
    for (const Value& v : other.ToArray()) {
      if (!Contains(v)) return false;
    }
    return true;
  }
  bool EqualsInOrder(const AbstractList<T>& other) const override {
    if (other.Count() != count_) return false;
    std::vector<Value> values = other.ToArray();
    for (size_t i = 0; i < values.size(); ++i) {
      if (IndexOf(values[i]) != static_cast<int32_t>(i)) return false;
    }
    return true;
  }

  void CheckIndex(int32_t index) const override {
    if (index < 0 || index > count_) ThrowListIndexError(index, count_);
  }
  // -1 gives the head, count (and count - 1) the tail, any other index walks from the
  // head without a check.
  std::shared_ptr<Node> NodeAt(int32_t index) const {
    if (index == -1) return head_;
    if (index == count_ || index == count_ - 1) return tail_;
    auto n = head_;
    for (int32_t i = 0; i < index && n != nullptr; ++i) n = n->next_;
    return n;
  }
  int32_t IndexOfNode(const std::shared_ptr<Node>& node) const {
    int32_t i = 0;
    for (auto n = head_; n != nullptr; n = n->next_, ++i) {
      if (n == node) return i;
    }
    return -1;
  }

  void Print() const override {
    std::vector<std::string> texts;
    for (auto n = head_; n != nullptr; n = n->next_) texts.push_back(ListElementText(n->value_));
    PrintListLines(texts);
  }

  // Read-only range-for support: for (const auto& v : *list). Removing the current
  // element inside such a loop is safe; the walk continues with its successor.
  class ConstIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = const Value*;
    using reference = const Value&;
    ConstIterator() = default;
    explicit ConstIterator(std::shared_ptr<Node> node) : node_(std::move(node)) {}
    reference operator*() const { return node_->value_; }
    pointer operator->() const { return &node_->value_; }
    ConstIterator& operator++() {
      node_ = node_->next_;
      return *this;
    }
    ConstIterator operator++(int) {
      ConstIterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const ConstIterator& other) const { return node_ == other.node_; }

   private:
    std::shared_ptr<Node> node_;
  };
  ConstIterator begin() const { return ConstIterator(head_); }
  ConstIterator end() const { return ConstIterator(); }

  // The end nodes, for tests of the link invariants.
  const std::shared_ptr<Node>& Head() const { return head_; }
  const std::shared_ptr<Node>& Tail() const { return tail_; }

 private:
  void CheckInsertIndex(int32_t index) const {
    if (index < 0 || index > count_) ThrowListIndexError(index, count_);
  }
  void CheckElementIndex(int32_t index) const {
    if (index < 0 || index >= count_) ThrowListIndexError(index, count_);
  }

  std::shared_ptr<Node> head_;
  std::shared_ptr<Node> tail_;
  int32_t count_ = 0;
};
