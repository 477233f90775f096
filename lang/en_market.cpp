// The market screen and its rules.
#include "lang/lang_en.h"

namespace {

// Spanish first, English second, with matching placeholders in matching order. The line on fees
// and offers exists twice, for "days" and "day", because the formatting cannot inflect a word:
// with 5, 2, 10 and 7 the plural entry reads "Market fee: 5%.  Active offers: 2 of 10.  They last
// 7 days.", and a last value of 1 needs the other entry. Both halves of such a pair have to be
// changed together, down to the double spaces between sentences. In the payout line the amount
// comes before the fee in both languages, so swapping them in a translation would print the fee as
// DP.
constexpr LangEn::Entry ENTRIES[] = {
    {"No se pudo completar.", "The request could not be completed."},
    {"Precio fuera de los límites del mercado.", "Price outside the market's limits."},
    {"Ya tienes el máximo de ofertas activas.", "You already have the most active offers allowed."},
    {"El mercado está lleno. Inténtalo más tarde.", "The market is full. Try again later."},
    {"No tienes esa carta.", "You do not have that card."},
    {"Esa copia la usa uno de tus mazos. Quítala del mazo primero.",
     "One of your decks uses that copy. Take it out of the deck first."},
    {"No tienes DP suficientes.", "You do not have enough DP."},
    {"Ya tienes el máximo de copias de esa carta.",
     "You already have the most copies of that card allowed."},
    {"Es tu propia oferta.", "That is your own offer."},
    {"Esa oferta ya no está disponible.", "That offer is no longer available."},
    {"Más despacio, inténtalo otra vez.", "Slow down, try again."},
    {"No se pudo conectar con el servidor.", "Could not connect to the server."},
    {"Un momento…", "One moment…"},
    {"Más nuevas", "Newest"},
    {"Más baratas", "Cheapest"},
    {"Más caras", "Most expensive"},
    {"¡Oferta publicada!", "Offer published!"},
    {"¡Compra hecha!", "Purchase done!"},
    {"Oferta cancelada: la carta volvió a tu colección.",
     "Offer cancelled: the card went back to your collection."},
    {"Inicia sesión para usar el mercado.", "Sign in to use the market."},
    {"Comisión del mercado: %d%%.  Ofertas activas: %d de %d.  Duran %d días.",
     "Market fee: %d%%.  Active offers: %d of %d.  They last %d days."},
    {"Comisión del mercado: %d%%.  Ofertas activas: %d de %d.  Duran %d día.",
     "Market fee: %d%%.  Active offers: %d of %d.  They last %d day."},
    {"Buscar carta por nombre", "Search a card by name"},
    {"BUSCAR", "SEARCH"},
    {"Cargando…", "Loading…"},
    {"No tienes ofertas activas.", "You have no active offers."},
    {"No hay ofertas.", "There are no offers."},
    {"No tienes cartas libres para vender.", "You have no spare cards to sell."},
    {"Elige una carta de la lista.", "Choose a card from the list."},
    {"Tienes %d (libres para vender: %d)", "You have %d (spare to sell: %d)"},
    {"Precio en DP", "Price in DP"},
    {"PUBLICAR", "PUBLISH"},
    {"Recibirás %d DP (comisión %d%%)", "You will get %d DP (%d%% fee)"},
    {"Precio: %d DP", "Price: %d DP"},
    {"Vendedor: %s", "Seller: %s"},
    {"Caduca en %s", "Expires in %s"},
    {"COMPRAR", "BUY"},
    {"CANCELAR OFERTA", "CANCEL OFFER"},
    {"VENDER", "SELL"},
    {"MIS OFERTAS", "MY OFFERS"},
};

}  // namespace

// Converting the array to a span takes the entry count from its type, so a new line in the table
// needs no other change here. Callers get read-only access, as the element type is const.
std::span<const LangEn::Entry> LangEn::market() {
  return ENTRIES;
}
