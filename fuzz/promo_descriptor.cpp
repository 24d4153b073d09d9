// The downloaded cross-promotion descriptor.
#include "fuzz/fuzz_support.h"
#include "game/services/promo/cross_promo_descriptor.h"

using namespace furlong::services;

// Parses the input as a descriptor and checks limits that must hold for whatever comes back, since
// no result is skipped as refused.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Only the text varies between runs; the address stays fixed.
  const CrossPromoDescriptor descriptor =
      ParseDescriptor(fuzz::Text(data, size), "https://promo.example/apps/descriptor.json");
  FUZZ_CHECK(descriptor.Items.size() <= kMaxDescriptorApps);
  // The count must match the items kept: 3 items, 3.
  FUZZ_CHECK(descriptor.AppsCount == static_cast<int>(descriptor.Items.size()));
  for (const AppItem& item : descriptor.Items) {
    FUZZ_CHECK(item.AppTitle.size() <= kMaxAppTitleLength);
    FUZZ_CHECK(item.IconUrl.size() <= kMaxIconUrlLength);
  }
  return 0;
}
