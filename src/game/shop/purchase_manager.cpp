/*
 * Takes a purchase from the buy call to the store, and each order that comes back to its goods,
 * the save and the confirmation. Connecting leads to fetching the products, and that to fetching
 * earlier purchases. An order that a screen waits for goes to that screen's callback, which is to
 * call deliver; any other is credited without a screen once play has started. The order marks in
 * the save tie the steps together: they are written with the goods and removed when the store has
 * answered the confirmation.
 */
#include "game/shop/purchase_manager.h"

#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/shop/products.h"
#include "game/shop/shop_panel.h"
#include "game/shop/store_tables.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>

namespace brinkfall {
namespace {

/// The save has this key for each order that was granted, until the store has heard it confirmed: only an order that
/// is not confirmed may be delivered again.
constexpr std::string_view orderPrefix = "order:";
constexpr int grantedMark = 1;

std::string keyOf(std::string_view transactionId) {
    return std::string(orderPrefix) + std::string(transactionId);
}

void markGranted(const std::string& transactionId) {
    setMark({keyOf(transactionId), grantedMark});
}

/// An order is asked about only when the store delivers it again, which a confirmed one never is.
void judgeGrantedOrders() {
    for (const std::string& key : prefs().keysStartingWith(orderPrefix))
        isMarked({key, grantedMark});
}

// Either the reason or its name is enough. The name is compared without case, spaces, underscores
// and hyphens, so "Duplicate_Transaction" matches too. The letters are unsigned because
// std::tolower is undefined for negative values.
bool isDuplicate(const PurchaseFailure& failure) {
    std::string name;
    for (const unsigned char letter : failure.reasonName)
        if (letter != ' ' && letter != '_' && letter != '-')
            name += char(std::tolower(letter));
    return failure.reason == PurchaseFailure::Reason::DuplicateTransaction || name == "duplicatetransaction";
}

/// What pays the product without any of its screens; nothing for an unknown one.
Action grantOf(const std::string& productId) {
    // The shop is asked first, which matters for an id in more than one list, as noAds is.
    if (ShopPanel::sells(productId))
        return [productId] { _CanvasShop.credit(productId); };
    if (const auto row = products::rowOf(products::currency, productId))
        return [row = *row] { canvas().creditCurrency(row); };
    // The row is cast straight to Offer, so that enum and products::offers must keep the same
    // order.
    if (const auto row = products::rowOf(products::offers, productId))
        return [offer = Offer(*row)] { canvas().creditOffer(offer); };
    return nullptr;
}

} // namespace

// Runs the action inside this call if play has started; otherwise it tries again through a job
// without delay until it has.
void whenPlayHasStarted(Action action) {
    if (Estatica.juegoEmpezado)
        action();
    else
        jobs().after(0, [action = std::move(action)] { whenPlayHasStarted(action); });
}

MyIAPManager::MyIAPManager() : m_StoreController(platform().store.get()) {
    judgeGrantedOrders();
    Estatica._purchases = this;
    // The listener has to be set before connecting, or an early answer would find nobody to hear
    // it.
    m_StoreController->setListener(this);
    m_StoreController->connect();
}

MyIAPManager::~MyIAPManager() {
    // Goes through the platform, because m_StoreController is null after a failed connection.
    platform().store->setListener(nullptr);
    Estatica._purchases = nullptr;
}

std::vector<ProductDefinition> MyIAPManager::GetProductDefinitions() {
    using namespace products;
    // Holds each offer and currency id except currency[7]: that is noAds, which deals lists
    // already, and it would be defined twice.
    const Ids<11> others{offers[0],   currency[1], offers[3], currency[4], offers[2],  currency[0],
                         currency[5], currency[6], offers[1], currency[2], currency[3]};
    using List = std::span<const std::string_view>;
    std::vector<ProductDefinition> definitions;
    for (const List ids : {List(deals), List(counters), List(tips), List(boosterPacks), List(others)})
        for (const std::string_view id : ids)
            definitions.push_back({id, id != noAds});
    return definitions;
}

bool MyIAPManager::owns(std::string_view productId) const {
    return std::ranges::count(owned_, productId) > 0;
}

void MyIAPManager::ComprarItem(std::string_view productId, Callback done) {
    play().PauseGame();
    BuyProductID(productId, std::move(done));
}

void MyIAPManager::BuyProductID(std::string_view productId, Callback done) {
    // This state is set before the store is asked, since awaits() needs it to recognise the
    // answer.
    callback = std::move(done);
    productInProgress_ = productId;
    enCompra = true;
    const Product* product = IsInitialized() ? Estatica.GetProductByID(productId) : nullptr;
    if (product && product->availableToPurchase)
        m_StoreController->purchase(*product);
    else
        CompraNoRealizada();
}

// Both places are needed: a confirmed order has lost its mark, and an order from an earlier run is
// not in confirmed_.
bool MyIAPManager::wasGranted(const std::string& transactionId) const {
    return confirmed_.contains(transactionId) || isMarked({keyOf(transactionId), grantedMark});
}

// A restored purchase has no order, so it is granted without a check, leaves no mark and confirms
// nothing. For an order "A1" the mark "order:A1" is set before the commit. If the game dies
// between commit and confirmation, the store brings A1 again, the mark is found, the grant is
// skipped and only the confirmation is repeated.
void MyIAPManager::deliver(const Purchase& purchase, const Action& grant) {
    const std::string& id = purchase.transactionId;
    if (purchase.restored || !wasGranted(id)) {
        grant();
        logDebug("Granted order {}", id);
        if (!purchase.restored)
            markGranted(id);
        play().SaveGame();
    }
    // Confirming before the goods are on the disk could lose them for good. If the commit fails,
    // the order stays with the store.
    if (prefs().commitAndSync() && !purchase.restored)
        m_StoreController->confirm(id);
}

void MyIAPManager::abandon() {
    enCompra = false;
    callback = nullptr;
}

void MyIAPManager::onPurchasePending(const Order& order) {
    if (order.productId.empty()) {
        // An order without a product cannot be matched to a grant, so the wait ends as a failure.
        enCompra = false;
        CompraNoRealizada();
    } else if (awaits(order.productId) && !wasGranted(order.transactionId)) {
        CompraAds({.transactionId = order.transactionId});
    } else {
        // An order granted before comes here even if its product is awaited: it is only committed
        // and confirmed, and the screen goes on waiting for its own order.
        deliverUnasked(order);
    }
}

void MyIAPManager::deliverUnasked(const Order& order) {
    logDebug("APP - ESTAMOS COMPRANDO SIN RAZON!!!");
    // The order and the grant are copied into the action, which may run many frames later.
    if (const Action grant = grantOf(order.productId))
        whenPlayHasStarted([this, order, grant] { deliver({.transactionId = order.transactionId}, grant); });
    else
        logWarning("An order for the unknown product \"{}\" is left with the store", order.productId);
}

void MyIAPManager::onPurchaseFailed(const PurchaseFailure& failure) {
    const Product* product = Estatica.GetProductByID(failure.productId);
    logDebug("The purchase of {} failed: {}", product ? product->storeSpecificId : "(no product)", failure.reasonName);
    // A duplicate means that the store has this purchase already, so the waiting screen is told of
    // a success, marked as restored.
    if (isDuplicate(failure) && awaits(failure.productId))
        CompraAds({.restored = true});
    else
        CompraNoRealizada();
}

void MyIAPManager::CompraAds(const Purchase& purchase) {
    enCompra = false;
    // The callback is taken out before it runs, so it may start another purchase without having
    // the new callback wiped.
    if (const Callback done = std::exchange(callback, nullptr))
        done(purchase);
}

void MyIAPManager::CompraNoRealizada() {
    canvas().showPurchasePanel(PurchaseNews::Failed, [] { _Sound.PlayOneShot(Sound::Refusal); });
}

void MyIAPManager::onConnected() {
    m_StoreController->fetchProducts(GetProductDefinitions());
}

void MyIAPManager::onConnectionFailed(std::string_view why) {
    logDebug("OnInitializeFailed IAP v5 exception: {}", why);
    // Only the constructor sets this pointer, so for the rest of this object's life each purchase
    // ends in CompraNoRealizada.
    m_StoreController = nullptr;
    productsFetched = false;
}

void MyIAPManager::onDisconnected() {
    logDebug("The store disconnected");
    // The pointer is kept, so purchases work again if the products are fetched once more.
    productsFetched = false;
}

void MyIAPManager::onProductsFetched() {
    productsFetched = true;
    // This is the address of the store's own list, not a copy.
    Estatica.IAP_Productos = &m_StoreController->products();
    _Store.SetPreciosFirebase();
    m_StoreController->fetchPurchases();
}

void MyIAPManager::onProductsFetchFailed(std::string_view why) {
    logWarning("The store's products could not be fetched: {}", why);
    productsFetched = false;
}

void MyIAPManager::onPurchasesFetched(const std::vector<std::string>& owned) {
    logDebug("The store lists {} lasting purchases", owned.size());
    owned_ = owned;
    // The goods of every marked order are stored, so each may be confirmed, once more if the store heard it before
    // or a kill came before its answer. Its mark is forgotten when the store answers.
    for (const std::string& key : prefs().keysStartingWith(orderPrefix))
        m_StoreController->confirm(key.substr(orderPrefix.size()));
}

void MyIAPManager::onPurchasesFetchFailed(std::string_view why) {
    logWarning("Earlier purchases could not be fetched: {}", why);
}

void MyIAPManager::onPurchaseConfirmed(const std::string& transactionId, const std::optional<std::string>& problem) {
    // The mark stays, so the next fetch of purchases confirms the order again.
    if (problem)
        return logWarning("Order {} could not be confirmed: {}", transactionId, *problem);
    logDebug("Confirmed order {}", transactionId);
    // A delivery that the store sent before it heard may still be on its way in this run.
    confirmed_.insert(transactionId);
    prefs().remove(keyOf(transactionId));
}

} // namespace brinkfall
