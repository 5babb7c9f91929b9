#pragma once
#include <memory>

#include "foundation/dlinked_list.h"

// Last in, first out; the top is the list's first element (the framework's screen
// stack is one).
template <class T>
class Stack : public AbstractStack<T> {
 public:
  static std::shared_ptr<Stack> Create() {
    auto stack = std::make_shared<Stack>();
    stack->list_ = DLinkedList<T>::Create();
    return stack;
  }

  void Push(std::shared_ptr<T> value) override { list_->AddFirst(std::move(value)); }
  std::shared_ptr<T> Pop() override { return list_->RemoveFirst(); }
  std::shared_ptr<T> Peek() const override { return list_->First(); }
  void Clear() override { list_->Clear(); }
  bool IsEmpty() const override { return list_->IsEmpty(); }
  int32_t Count() const override { return list_->Count(); }
  void Print() const { list_->Print(); }
  // The elements from the top down.
  const std::shared_ptr<DLinkedList<T>>& List() const { return list_; }

 private:
  std::shared_ptr<DLinkedList<T>> list_;
};
