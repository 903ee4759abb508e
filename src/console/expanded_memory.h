// The expanded-memory manager: pages of 16 KB, owned by handles. Without a manager every query gives 0.
// Each operation leaves its outcome in the status.
#pragma once

#include <cstddef>
#include <span>

namespace gorvan {

enum class EmsStatus {
  Success = 0,
  NoManager = 1,
  NoElementSize = 2,
  NoElements = 3,
  BadHandle = 0x83,
  NotEnoughPages = 0x88,
  BadPage = 0x8A,
};

bool EmsPresent();
int EmsVersion();  // major x 100 + minor x 10
int EmsFrameSegment();
int EmsTotalPages();
int EmsFreePages();

int EmsAllocate(int pages);  // the handle, or 0
void EmsRelease(int handle);
int EmsHandlePages(int handle);

// Page 1, 2, ... of the handle; empty when there is no such page.
std::span<std::byte> EmsMapPage(int page, int handle);

// Copies `count` elements into as many new pages as they need; the handle, or 0.
int EmsStoreArray(const void* elements, std::size_t elementSize, std::size_t count);
void EmsLoadArray(std::span<std::byte> array, int handle);

// Elements count from 1.
void EmsPutElement(std::span<const std::byte> element, std::size_t index, int handle);
void EmsGetElement(std::span<std::byte> element, std::size_t index, int handle);

EmsStatus EmsLastStatus();
void EmsSetStatus(EmsStatus status);

}  // namespace gorvan
