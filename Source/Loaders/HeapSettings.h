#ifndef SOURCE_LOADERS_HEAPSETTINGS_H
#define SOURCE_LOADERS_HEAPSETTINGS_H

// How the C heap is to serve the loaders.
namespace HeapSettings
{
    // Loading reads whole files and decodes whole images into buffers of up
    // to megabytes that are freed soon after. glibc raises its mmap
    // threshold to the size of each such buffer freed and serves the later
    // ones from the heap, where the pages they leave stay resident for the
    // rest of the run; a fixed threshold gives every large buffer a mapping
    // of its own, returned to the system when it is freed. Run before the
    // first loader; nothing on other C libraries.
    void KeepLargeBuffersMapped();
}

#endif
