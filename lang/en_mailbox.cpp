// The mailbox screen.
#include "lang/lang_en.h"

namespace {

// Each entry holds the Spanish text first and its English second. Both sides carry the same
// placeholders in the same order, since the values are filled in by position: a sale at 200 DP
// with a 10% fee needs buyer, card, 200, 10 and 180 in either language. `%%` stands for a plain
// percent sign. The 99 copies are written into the text, not filled in, so a different limit means
// editing both sides. Long texts are split into adjacent literals that the language joins as they
// are, so the space at a break must stay inside the quotes.
constexpr LangEn::Entry ENTRIES[] = {
    {"Inicia sesión para usar el buzón.", "Sign in to use the mailbox."},
    {"No tienes mensajes.", "You have no messages."},
    {"Regalo:", "Gift:"},
    {"RECLAMAR", "CLAIM"},
    {"Ya reclamado", "Already claimed"},
    {"Reclamando…", "Claiming…"},
    {"¡Regalo recibido!", "Gift received!"},
    {"No se pudo reclamar. Inténtalo otra vez.", "Could not claim it. Try again."},
    {"Hecho en el servidor; tu perfil se pondrá al día al volver a conectar.",
     "Done on the server; your profile will catch up when you connect again."},
    {"El servidor no pudo guardar el cambio. Inténtalo más tarde.",
     "The server could not save the change. Try again later."},
    {"No cabe: superarías el máximo de copias o de DP. Haz sitio y reclámalo después.",
     "It does not fit: you would go over the most copies or DP allowed. Make room and claim it "
     "later."},
    {"El servidor aún no tiene tu perfil. Espera unos segundos y vuelve a intentarlo.",
     "The server does not have your profile yet. Wait a few seconds and try again."},
    {"%d DP", "%d DP"},
    {"Vendiste: %s", "Sold: %s"},
    {"Oferta retirada: %s", "Offer withdrawn: %s"},
    {"Oferta caducada: %s", "Offer expired: %s"},
    {"Ya tenías 99 copias. Reclama esta cuando tengas sitio.",
     "You already had 99 copies. Claim this one when you have room."},
    {"Nadie compró tu carta a tiempo. Reclámala de vuelta.",
     "Nobody bought your card in time. Claim it back."},
    {"La administración retiró tu oferta. Reclama tu carta de vuelta.",
     "The administration withdrew your offer. Claim your card back."},
    {"%s compró tu carta «%s» por %d DP. Comisión del mercado: %d%%. Te llegan %d DP: reclámalos "
     "aquí.",
     "%s bought your card \"%s\" for %d DP. Market fee: %d%%. You get %d DP: claim them here."},
};

}  // namespace

// The span views the table without copying it. The table has static storage, so the view stays
// valid for the whole run, and its length follows the array when entries are added.
std::span<const LangEn::Entry> LangEn::mailbox() {
  return ENTRIES;
}
