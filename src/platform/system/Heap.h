#pragma once

namespace tessel::Heap {

/// Where the allocator is glibc's, sets it up for a program that draws pictures of every size and lets them go again.
/// Called first thing in `main`, before anything large is allocated.
void SetUpForPictures();

/// Hands the pages that the heap holds free back to the system. It walks the whole heap, about a millisecond in the
/// window, so it is for the moments just after a screen was left.
void GiveBackFreePages();

/// How often GiveBackFreePages ran in this process, for the tests.
int GivenBackCount();

}  // namespace tessel::Heap
