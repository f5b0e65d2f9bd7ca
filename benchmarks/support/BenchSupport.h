// What the benchmarks of whole screens share.
#pragma once

// Once per process: SDL without a window or a sound device, a quiet console, and the
// headless renderer at the phone's 1080 x 1920. Assets, data folder and scenes stay with
// each benchmark.
void StartHeadless();
