#pragma once
// TkwList: a growable array of slots that either holds caller pointers (a pointer list, ItemSize 0)
// or owns item blocks of ItemSize bytes (an item list). Entries removed from the used range, or
// left by Clear, stay parked in the slots after Count so that Add can hand them out again; an
// item block is freed only when the capacity shrinks. The list belongs to one thread.
#include "core/kw/kw_types.h"

#include <QIODevice>
#include <QSet>

#include <functional>

namespace drav {

class TkwList;

// Op 1: slots (or item blocks) From..To were added; Op 0: they are about to go.
using TkwListChangeEvent = std::function<void(TkwList *Sender, int Op, int From, int To)>;

class TkwList {
 public:
  TkwList();
  virtual ~TkwList();
  TkwList(const TkwList &) = delete;
  TkwList &operator=(const TkwList &) = delete;

  int Count() const { return count_; }
  int Capacity() const { return int(slots_.size()); }
  int ItemSize() const { return itemSize_; }
  int GrowStep() const { return growStep_; }

  TkwListChangeEvent OnSlotsChange;
  TkwListChangeEvent OnItemsChange;

  // Growing: new slots are empty, an item list gives each a zero-filled block and then reports
  // them (Op 1); a pointer list reports the new slots. Shrinking reports the slots that go (Op 0)
  // and then frees their blocks. Count is cut to N.
  virtual void SetCapacity(int N);
  // Ignored when N is negative or equals Count; reaching the capacity grows it to N+1 first.
  virtual void SetCount(int N);
  // Ignored when negative; blocks already made keep their size.
  virtual void SetItemSize(int N);

  // The entry of the next slot: a parked entry as it is, or a new zero-filled block in an item
  // list. A pointer list without a parked entry there raises "Can't add item".
  virtual void *Add();
  // Stores P as the next element. When the next slot holds a parked entry, that entry becomes the
  // next element and P is parked in the first empty slot behind it.
  virtual void AddPointer(void *P);
  virtual void *Insert(int Index);
  virtual void InsertPointer(void *P, int Index);
  // Takes the first element holding P out of the used range; it stays parked.
  virtual void Remove(void *P);
  virtual void Delete(int Index);
  virtual int IndexOf(void *P) const;
  virtual void Push(void *P);
  virtual void *Extract(int Index);
  virtual void *Get(int Index) const;
  virtual void Clear();
  // Drops the empty slots from the used range, keeping the order of the others.
  virtual void Pack();

  // The file is created or overwritten; its errors are raised as EkwError.
  virtual void SaveToFile(const QString &FileName);
  virtual void SaveToStream(QIODevice &Stream);
  virtual void LoadFromFile(const QString &FileName);
  virtual void LoadFromStream(QIODevice &Stream);

 protected:
  virtual void DoSlotsChange(int Op, int From, int To);
  virtual void DoItemsChange(int Op, int From, int To);
  // The raw slot, used or parked; nullptr when empty or out of range.
  void *Slot(int Index) const { return Index >= 0 && Index < slots_.size() ? slots_[Index] : nullptr; }
  // Shrinks to no slots, reporting them through the derived class's change handler; a derived
  // class that handles DoItemsChange calls it in its own destructor.
  void ReleaseAll() { SetCapacity(0); }
  void Grow() { SetCapacity(Capacity() + growStep_); }
  void BumpCount(int delta) { count_ += delta; }
  void removeAt(int index);

 private:
  void *newBlock();
  // The first empty slot at or after `start`; without one the list grows and the first new slot is it.
  int emptySlotFrom(int start);
  void freeBlock(void *block);

  TszPointer slots_;
  int count_ = 0;
  int itemSize_ = 0;
  int growStep_ = 100;
  QSet<void *> ownBlocks_;  // the blocks this list allocated (only these are freed)
};

}  // namespace drav
