/*
 * Adapts a linked list to the queue interface: values enter at its end and leave at its front, so
 * the oldest goes first. Behaviour on an empty queue is the list's own.
 */
#pragma once
#include <memory>

#include "foundation/dlinked_list.h"

// First in, first out over a DLinkedList.
template <class T>
class Queue : public AbstractQueue<T> {
 public:
  static std::shared_ptr<Queue> Create() {
    auto queue = std::make_shared<Queue>();
    // The constructor leaves list_ null and the other methods use it unchecked, so queues must be
    // made through Create.
    queue->list_ = DLinkedList<T>::Create();
    return queue;
  }

  void Enqueue(std::shared_ptr<T> value) override { list_->AddLast(std::move(value)); }
  std::shared_ptr<T> Dequeue() override { return list_->RemoveFirst(); }
  std::shared_ptr<T> Peek() const override { return list_->First(); }
  void Clear() override { list_->Clear(); }
  bool IsEmpty() const override { return list_->IsEmpty(); }
  int32_t Count() const override { return list_->Count(); }
  void Print() const { list_->Print(); }
  // The elements from the front to the back.
  const std::shared_ptr<DLinkedList<T>>& List() const { return list_; }

 private:
  std::shared_ptr<DLinkedList<T>> list_;
};
