#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"

// References kept in drawing order: ascending depth, equal depths in the order they
// were added (the newer drawn later, on top). A depth changed after adding counts only
// after Resort. Errors carry the game's list messages.
template <class T>
class DepthList {
 public:
  // An empty reference raises "No element given." and leaves the list as it was.
  void Add(std::shared_ptr<T> item) {
    if (!item) throw GameError("No element given.");
    const int depth = item->GetDepth();
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if ((*it)->GetDepth() > depth) {
        items_.insert(it, std::move(item));
        return;
      }
    }
    items_.push_back(std::move(item));
    topDepth_ = depth;
  }

  // Null removes the first item; otherwise the item where it is found. An empty list
  // or an item not in it raises the index error.
  std::shared_ptr<T> Remove(const std::shared_ptr<T>& item) {
    int index = 0;
    if (item) {
      index = -1;
      for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == item) {
          index = int(i);
          break;
        }
      }
    }
    if (index < 0 || index >= int(items_.size())) {
      throw GameError("Index out of range! Index = " + std::to_string(index) +
                      ", Length = " + std::to_string(items_.size()));
    }
    std::shared_ptr<T> removed = items_[index];
    items_.erase(items_.begin() + index);
    return removed;
  }

  // A stable re-sort after depths changed.
  void Resort() {
    std::vector<std::shared_ptr<T>> old;
    old.swap(items_);
    for (auto& item : old) Add(std::move(item));
  }

  void Clear() { items_.clear(); }
  const std::vector<std::shared_ptr<T>>& Items() const { return items_; }
  int Count() const { return int(items_.size()); }
  int GetTopDepth() const { return topDepth_; }
  void SetTopDepth(int depth) { topDepth_ = depth; }

 private:
  std::vector<std::shared_ptr<T>> items_;
  int topDepth_ = -1;
};
