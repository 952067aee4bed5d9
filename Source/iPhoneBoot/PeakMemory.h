#ifndef SOURCE_IPHONEBOOT_PEAKMEMORY_H
#define SOURCE_IPHONEBOOT_PEAKMEMORY_H

// The peak resident memory of this process (VmHWM), in kB; 0 when unknown.
// The frame statistics and the benchmark's frame probe both report it.
long PeakResidentKilobytes();

#endif
