/*
 * Keeps the unlock as one settings flag; a purchase compares the balance with the price before it
 * writes anything, and a balance of exactly `price` is enough.
 */
#include "coins/CustomInApp.h"

#include "coins/ORBRewards.h"

#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

bool CustomInApp::checkInApp1() { return eng::SettingsStore::instance().getBool(keys::ToolInApp1); }

bool CustomInApp::PurchaseInApp1(int price) {
    if (ORBRewards::getCoins() < price) return false;
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(keys::ToolInApp1, true);
    ORBRewards::DeductCoins(price);  // flushes, the unlock with it
    return true;
}
