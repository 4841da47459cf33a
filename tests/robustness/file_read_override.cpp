/*
 * Lowers the calling thread's two file-reading capabilities in its effective set and puts the
 * saved set back at the end. The permitted set goes back to the kernel unchanged, which is what
 * allows the destructor to raise them again.
 */
#include "tests/robustness/file_read_override.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zorvik::testing {
namespace {

constexpr unsigned ReadOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Both capabilities sit in the first of the two 32-bit words.
struct Capabilities {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};

  bool read() { return syscall(SYS_capget, &header, data) == 0; }
  bool write() { return syscall(SYS_capset, &header, data) == 0; }
};

}  // namespace

WithoutFileReadOverride::WithoutFileReadOverride() {
  Capabilities capabilities;
  if (!capabilities.read()) return;
  savedEffective_ = capabilities.data[0].effective;
  capabilities.data[0].effective &= ~ReadOverrides;
  active_ = capabilities.write();
}

WithoutFileReadOverride::~WithoutFileReadOverride() {
  Capabilities capabilities;
  // active_ stays false when either call in the constructor failed, and then there is nothing to
  // put back.
  if (!active_ || !capabilities.read()) return;
  capabilities.data[0].effective = savedEffective_;
  capabilities.write();
}

}  // namespace zorvik::testing
