#pragma once

namespace quorb::platform {

// Where AudioHub sends its sound.
enum class AudioOutput {
  Default,   // the system's default device; when it cannot be opened the hub runs silent
  Loopback,  // OpenAL's loopback device: nothing reaches a speaker, mixed samples are rendered on
             // request (tests check real output this way without any sound backend)
  None,      // silent: no device at all, only the bookkeeping (headless runs)
};

}  // namespace quorb::platform
