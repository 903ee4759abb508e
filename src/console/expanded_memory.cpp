/*
 * Keeps expanded memory as blocks of bytes in the machine, each under a numbered handle.
 * Operations pass through Check, which records a status that callers read with EmsLastStatus.
 * Single pages and array elements are both found by Block, counted from 1, and a failure there
 * gives an empty span. Handle 0 stands for a failed allocation.
 */
#include "console/expanded_memory.h"

#include <algorithm>

#include "platform/machine.h"

namespace gorvan {
namespace {

constexpr std::size_t kPageSize = ExpandedMemory::kPageSize;

auto& Handles() { return ThisMachine().expandedMemory.handles; }

// Starts an operation: sets the status, and tells whether it can go on.
bool Check(bool condition = true, EmsStatus otherwise = EmsStatus::Success) {
  // A missing manager outranks every other failure. Success overwrites the old status, so chained
  // checks must stop at the first that fails.
  EmsSetStatus(!EmsPresent() ? EmsStatus::NoManager : condition ? EmsStatus::Success : otherwise);
  return EmsLastStatus() == EmsStatus::Success;
}

bool CheckHandle(int handle) { return Check(Handles().contains(handle), EmsStatus::BadHandle); }

// Block 1, 2, ... of the handle's memory, cut into blocks of `size` bytes.
std::span<std::byte> Block(int handle, std::size_t size, std::size_t index) {
  if (!CheckHandle(handle) || !Check(size > 0, EmsStatus::NoElementSize)) return {};
  const std::span memory(Handles()[handle]);
  // The division rounds down, so a remainder shorter than one block cannot be reached. A negative
  // page number turns into a huge index and is refused.
  if (!Check(index >= 1 && index <= memory.size() / size, EmsStatus::BadPage)) return {};
  return memory.subspan((index - 1) * size, size);
}

}  // namespace

bool EmsPresent() { return ThisMachine().hardware.expandedPages > 0; }

int EmsVersion() { return Check() ? 400 : 0; }

int EmsFrameSegment() { return Check() ? 0xE000 : 0; }

int EmsTotalPages() { return Check() ? ThisMachine().hardware.expandedPages : 0; }

int EmsFreePages() {
  int pages = EmsTotalPages();
  for (const auto& [handle, memory] : Handles()) pages -= static_cast<int>(memory.size() / kPageSize);
  return pages;
}

int EmsAllocate(int pages) {
  // EmsFreePages sets the status too, but it runs as an argument, before this Check records the
  // final one.
  if (!Check(pages > 0 && pages <= EmsFreePages(), EmsStatus::NotEnoughPages)) return 0;
  // One above the last handle: with 1 and 3 in use the next is 4, and the gap is not filled.
  const int handle = Handles().empty() ? 1 : Handles().rbegin()->first + 1;
  Handles()[handle].resize(pages * kPageSize);
  return handle;
}

void EmsRelease(int handle) {
  if (CheckHandle(handle)) Handles().erase(handle);
}

int EmsHandlePages(int handle) {
  return CheckHandle(handle) ? static_cast<int>(Handles()[handle].size() / kPageSize) : 0;
}

// The span points into the handle's own memory and must not be used after EmsRelease.
std::span<std::byte> EmsMapPage(int page, int handle) { return Block(handle, kPageSize, page); }

int EmsStoreArray(const void* elements, std::size_t elementSize, std::size_t count) {
  if (!Check(elementSize > 0, EmsStatus::NoElementSize) || !Check(count > 0, EmsStatus::NoElements)) return 0;
  const std::span bytes(static_cast<const std::byte*>(elements), elementSize * count);
  // Rounded up: one byte more than a page takes two pages.
  const int handle = EmsAllocate(static_cast<int>((bytes.size() + kPageSize - 1) / kPageSize));
  // The whole array is stored as a single element, number 1, and EmsLoadArray reads it back the
  // same way.
  if (handle != 0) EmsPutElement(bytes, 1, handle);
  return handle;
}

void EmsLoadArray(std::span<std::byte> array, int handle) { EmsGetElement(array, 1, handle); }

void EmsPutElement(std::span<const std::byte> element, std::size_t index, int handle) {
  const auto block = Block(handle, element.size(), index);
  // The count comes from the block, not the element, so a failed lookup copies nothing.
  std::copy_n(element.begin(), block.size(), block.begin());
}

void EmsGetElement(std::span<std::byte> element, std::size_t index, int handle) {
  // On failure the block is empty and the caller's element keeps its old contents.
  std::ranges::copy(Block(handle, element.size(), index), element.begin());
}

EmsStatus EmsLastStatus() { return static_cast<EmsStatus>(ThisMachine().expandedMemory.status); }

void EmsSetStatus(EmsStatus status) { ThisMachine().expandedMemory.status = static_cast<int>(status); }

}  // namespace gorvan
