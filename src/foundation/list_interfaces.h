#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// Operation sets of the collections. DLinkedList, its iterator, Stack and Queue are the
// only implementations; the interfaces let a caller hold a collection by what it does.

template <class T>
class AbstractIterator {
 public:
  virtual ~AbstractIterator() = default;
  virtual bool HasNext() const = 0;
  virtual std::shared_ptr<T> Next() = 0;
  // Removes the element returned last; the cursor stays where it is.
  virtual std::shared_ptr<T> Remove() = 0;
};

template <class T>
class AbstractListIterator : public AbstractIterator<T> {
 public:
  virtual bool HasPrevious() const = 0;
  virtual std::shared_ptr<T> Previous() = 0;
  virtual int32_t NextIndex() const = 0;
  virtual int32_t PreviousIndex() const = 0;
  // Both insert before the element returned last; Add also hands the value back.
  virtual std::shared_ptr<T> Add(std::shared_ptr<T> value) = 0;
  virtual void Insert(std::shared_ptr<T> value) = 0;
};

template <class T>
class AbstractList {
 public:
  virtual ~AbstractList() = default;
  virtual void InsertAt(std::shared_ptr<T> value, int32_t index) = 0;
  virtual void AddFirst(std::shared_ptr<T> value) = 0;
  virtual void AddLast(std::shared_ptr<T> value) = 0;
  virtual std::shared_ptr<T> RemoveAt(int32_t index) = 0;
  virtual std::shared_ptr<T> RemoveFirst() = 0;
  virtual std::shared_ptr<T> RemoveLast() = 0;
  virtual void Clear() = 0;
  virtual std::shared_ptr<T> ValueAt(int32_t index) const = 0;
  virtual std::shared_ptr<T> First() const = 0;
  virtual std::shared_ptr<T> Last() const = 0;
  virtual std::shared_ptr<T> SetAt(std::shared_ptr<T> value, int32_t index) = 0;
  virtual void Swap(int32_t i, int32_t j) = 0;
  virtual void MoveToFirst(int32_t index) = 0;
  virtual void MoveToLast(int32_t index) = 0;
  virtual int32_t Count() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual std::vector<std::shared_ptr<T>> ToArray() const = 0;
  virtual bool Contains(const std::shared_ptr<T>& value) const = 0;
  virtual int32_t IndexOf(const std::shared_ptr<T>& value) const = 0;
  virtual int32_t Search(const std::shared_ptr<T>& value) const = 0;
  virtual int32_t LastIndexOf(const std::shared_ptr<T>& value) const = 0;
  virtual std::shared_ptr<AbstractListIterator<T>> Iterator(int32_t start) = 0;
  virtual void RemoveAll() = 0;
  virtual void AddAll(const AbstractList<T>& other) = 0;
  virtual bool ContainsAll(const AbstractList<T>& other) const = 0;
  virtual bool EqualsInOrder(const AbstractList<T>& other) const = 0;
  virtual void CheckIndex(int32_t index) const = 0;
  // Writes the list to standard output (development aid).
  virtual void Print() const = 0;
};

template <class T>
class AbstractStack {
 public:
  virtual ~AbstractStack() = default;
  virtual void Push(std::shared_ptr<T> value) = 0;
  virtual std::shared_ptr<T> Pop() = 0;
  virtual std::shared_ptr<T> Peek() const = 0;
  virtual void Clear() = 0;
  virtual bool IsEmpty() const = 0;
  virtual int32_t Count() const = 0;
};

template <class T>
class AbstractQueue {
 public:
  virtual ~AbstractQueue() = default;
  virtual void Enqueue(std::shared_ptr<T> value) = 0;
  virtual std::shared_ptr<T> Dequeue() = 0;
  virtual std::shared_ptr<T> Peek() const = 0;
  virtual void Clear() = 0;
  virtual bool IsEmpty() const = 0;
  virtual int32_t Count() const = 0;
};
