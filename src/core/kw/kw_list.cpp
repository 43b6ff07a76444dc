/*
 * Keeps one slot array in which the first Count slots are the elements and the slots behind them
 * hold parked entries or nothing. Adding and inserting take from the parked part and grow the
 * array when it is full; removing rotates an entry back into that part instead of freeing it. Item
 * blocks are allocated zero-filled, recorded in a set, and released when SetCapacity shrinks the
 * array, which the destructor does to zero. Change handlers run after slots are added and before
 * they go.
 */
#include "core/kw/kw_list.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

namespace drav {

namespace {
[[noreturn]] void raise(const char *format, int index) {
  throw EkwError(QString::asprintf(format, index).toStdString());
}
}  // namespace

TkwList::TkwList() = default;

// Virtual calls made here no longer reach a derived class's handlers, so a derived class that must
// see its blocks go shrinks the list earlier.
TkwList::~TkwList() {
  // A derived class that keeps objects in its blocks has released them in its own destructor.
  SetCapacity(0);
}

void *TkwList::newBlock() {
  void *b = std::calloc(1, size_t(itemSize_ > 0 ? itemSize_ : 1));
  if (!b) throw std::bad_alloc();
  ownBlocks_.insert(b);
  return b;
}

void TkwList::freeBlock(void *block) {
  // An item list can also hold caller pointers, stored through AddPointer; those are not in the
  // set and are left alone.
  if (block && ownBlocks_.remove(block)) std::free(block);
}

void TkwList::SetCapacity(int N) {
  if (N < 0) N = 0;
  const int old = Capacity();
  if (N == old) return;
  if (N > old) {
    slots_.resize(N, nullptr);
    if (itemSize_ > 0) {
      for (int i = old; i < N; ++i) slots_[i] = newBlock();
      DoItemsChange(1, old, N - 1);
    } else {
      DoSlotsChange(1, old, N - 1);
    }
    return;
  }
  if (itemSize_ > 0) {
    // Reported first, while the blocks can still be read by the handler.
    DoItemsChange(0, N, old - 1);
    for (int i = N; i < old; ++i) freeBlock(slots_[i]);
  } else {
    DoSlotsChange(0, N, old - 1);
  }
  slots_.resize(N);
  if (count_ > N) count_ = N;
}

void TkwList::SetCount(int N) {
  if (N < 0 || N == count_) return;
  // Keeps at least one slot behind the new count: with 100 slots, a count of 100 grows the array
  // to 101.
  if (N >= Capacity()) SetCapacity(N + 1);
  count_ = N;
}

void TkwList::SetItemSize(int N) {
  if (N >= 0) itemSize_ = N;
}

void TkwList::DoSlotsChange(int Op, int From, int To) {
  if (OnSlotsChange) OnSlotsChange(this, Op, From, To);
}

void TkwList::DoItemsChange(int Op, int From, int To) {
  if (OnItemsChange) OnItemsChange(this, Op, From, To);
}

void *TkwList::Add() {
  // Checked before anything changes: a pointer list can hand out only a parked pointer.
  if (itemSize_ == 0 && (count_ == Capacity() || !slots_[count_])) throw EkwError("Can't add item");
  if (count_ == Capacity()) Grow();
  // Growing an item list fills the new slots, so this serves slots left empty earlier, for
  // instance by Pack or while ItemSize was 0.
  if (!slots_[count_]) slots_[count_] = newBlock();
  return slots_[count_++];
}

int TkwList::emptySlotFrom(int start) {
  for (int i = start; i < Capacity(); ++i)
    if (!slots_[i]) return i;
  const int first = Capacity();
  Grow();
  return first;
}

void TkwList::AddPointer(void *P) {
  if (count_ == Capacity()) Grow();
  if (!slots_[count_]) {
    slots_[count_] = P;
  } else {
    slots_[emptySlotFrom(count_ + 1)] = P;
  }
  ++count_;
}

void *TkwList::Insert(int Index) {
  if (Index < 0 || Index > count_) raise("Can't insert %d index", Index);
  if (Index == count_) return Add();
  // What lands at Index: the element there stays put only when the slot is empty; otherwise the
  // content of slot Count (parked or nothing) rotates down to it.
  const bool full = count_ == Capacity();
  const bool emptyAtIndex = !slots_[Index];
  const bool landsEmpty = emptyAtIndex || full || !slots_[count_];
  if (itemSize_ == 0 && landsEmpty) throw EkwError("Can't insert item");
  if (full) Grow();
  if (!emptyAtIndex) {
    // With elements A, B, C and X parked behind them, Insert(1) gives A, X, B, C: the parked entry
    // is reused and no element is lost.
    void *moved = slots_[count_];
    for (int i = count_; i > Index; --i) slots_[i] = slots_[i - 1];
    slots_[Index] = moved;
  }
  if (!slots_[Index]) slots_[Index] = newBlock();
  ++count_;
  return slots_[Index];
}

void TkwList::InsertPointer(void *P, int Index) {
  if (Index < 0 || Index > count_) raise("Can't insert %d index", Index);
  if (Index == count_) {
    AddPointer(P);
    return;
  }
  if (!slots_[Index]) {
    slots_[Index] = P;
    ++count_;
    return;
  }
  // Shifting starts at the first empty slot, so parked entries move up too and none is
  // overwritten. With A, B used, X parked and one empty slot, inserting P at 1 gives A, P, B used
  // and X still parked.
  const int free = emptySlotFrom(count_);
  for (int i = free; i > Index; --i) slots_[i] = slots_[i - 1];
  slots_[Index] = P;
  ++count_;
}

void TkwList::removeAt(int index) {
  // With A, B, C used and X parked, removing index 0 leaves B, C used and X, A parked, so X is
  // handed out before A. Removing the last element only lowers the count, as its slot is then the
  // first parked one.
  void *p = slots_[index];
  if (index < count_ - 1) {
    // The elements after it and the first parked slot move down; the entry waits in slot Count
    // (in the last slot when the list is full).
    const int last = count_ < Capacity() ? count_ : count_ - 1;
    for (int i = index; i < last; ++i) slots_[i] = slots_[i + 1];
    slots_[last] = p;
  }
  --count_;
}

void TkwList::Remove(void *P) {
  const int i = IndexOf(P);
  if (i >= 0) removeAt(i);
}

void TkwList::Delete(int Index) {
  if (Index < 0 || Index >= count_) raise("Can't delete %d index", Index);
  removeAt(Index);
}

int TkwList::IndexOf(void *P) const {
  for (int i = 0; i < count_; ++i)
    if (slots_[i] == P) return i;
  return -1;
}

void TkwList::Push(void *P) { AddPointer(P); }

// Returns nullptr for a bad index where Delete raises. The entry stays parked, so an item block
// still belongs to the list and Add may hand it out again.
void *TkwList::Extract(int Index) {
  if (Index < 0 || Index >= count_) return nullptr;
  void *p = slots_[Index];
  removeAt(Index);
  return p;
}

void *TkwList::Get(int Index) const { return Index >= 0 && Index < count_ ? slots_[Index] : nullptr; }

void TkwList::Clear() { count_ = 0; }

void TkwList::Pack() {
  int to = 0;
  for (int i = 0; i < count_; ++i) {
    if (!slots_[i]) continue;
    if (to != i) {
      slots_[to] = slots_[i];
      // Emptied so that no pointer sits in two slots: A, empty, B becomes A, B, empty with a count
      // of 2.
      slots_[i] = nullptr;
    }
    ++to;
  }
  count_ = to;
}

void TkwList::SaveToFile(const QString &FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EkwError(QStringLiteral("%1: %2").arg(FileName, f.errorString()).toStdString());
  SaveToStream(f);
}

// Writes nothing itself, so SaveToFile leaves an empty file unless a derived class overrides this.
void TkwList::SaveToStream(QIODevice &) {}

void TkwList::LoadFromFile(const QString &FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::ReadOnly))
    throw EkwError(QStringLiteral("%1: %2").arg(FileName, f.errorString()).toStdString());
  LoadFromStream(f);
}

void TkwList::LoadFromStream(QIODevice &) {}

}  // namespace drav
