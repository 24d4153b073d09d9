#pragma once

// The in-house cross-promotion and the store's app pages.
//   CrossPromoController  one in-house unit: downloads the promoted apps and shows one of them
//   IH_AdsManager         names the in-house units by role; ShowInHouse and HideInHouse
//   InHouse               the kind of an in-house unit and its name (in_house.h)
//   ParseDescriptor       the promoted apps of a downloaded descriptor (cross_promo_descriptor.h)
//   Utils                 the units' files and pictures in the data folder (promo_utils.h)
//   IsPackageId           package-id text, safe in file names and addresses (package_id.h)
//   OpenStorePage         an app's page on the store host of the settings (store_page.h)
//   StorePageOpener       the same as a scene singleton
