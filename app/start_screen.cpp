/*
 * Builds a single still screen in ready(), from top to bottom: backdrop, title, a row of sample
 * cards, the player's name, a button and two notes. The cards and the player's details come from
 * the installed Game; without one, the cards come from the installed database, and the name and
 * sleeve fall back to plain values. After that the screen only reacts to its button and to the
 * cancel key.
 */
#include "app/start_screen.h"

#include <QCoreApplication>

#include "cards/card_db.h"
#include "core/game.h"
#include "core/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_map.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "render/menu_background.h"
#include "render/name_tag_chip.h"

// Inside a QObject class, tr() means QObject::tr; ::tr is the game's translation lookup.

namespace {
// CARD_W is a double and comes first in the product, so the height keeps the card's proportions
// even if H and W are whole numbers.
constexpr double CARD_W = 190, CARD_H = CARD_W * CardView::H / CardView::W;
constexpr double CARD_GAP = 36, CARDS_Y = 196;
}  // namespace

StartScreen::StartScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_process_unhandled_input(true);
}

std::vector<const CardData*> StartScreen::sample_cards(const CardDB& db) {
  const CardData *monster = nullptr, *rare_monster = nullptr, *spell = nullptr, *trap = nullptr;
  // One pass finds the first card of each kind. The tests are independent, so a single monster can
  // fill both monster and rare_monster.
  for (const CardData* c : db.all()) {
    if (c->is_monster() && !monster) monster = c;
    if (c->is_monster() && !rare_monster && c->rarity >= Rarity::ULTRA) rare_monster = c;
    if (c->is_spell() && !spell) spell = c;
    if (c->is_trap() && !trap) trap = c;
  }
  std::vector<const CardData*> out;
  // The order here is the order on screen. A kind that was not found is still null and is dropped,
  // so the result holds zero to three cards.
  for (const CardData* c : {rare_monster ? rare_monster : monster, spell, trap})
    if (c) out.push_back(c);
  return out;
}

void StartScreen::ready() {
  _bg = new MenuBackground(this);
  _bg->set_slot("bg_title");

  Label* title = UI::label("ORVANDE", 88, UI::GOLD, true);
  title->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  title->set_outline(8, Color(0, 0, 0, 0.85f));
  title->set_rect(QRectF(0, 24, Stage::WIDTH, 110));
  add_child(title);
  Label* line = UI::label(::tr("Duelos de cartas con su propio servidor"), 26, UI::TEXT);
  line->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  line->set_outline(4, Color(0, 0, 0, 0.7f));
  line->set_rect(QRectF(0, 134, Stage::WIDTH, 40));
  add_child(line);

  // The sample cards and a back, centred in one row.
  Game* game = Game::get();
  std::vector<const CardData*> cards;
  // With neither a game nor a database the list stays empty and the row is the card back alone.
  if (game)
    cards = sample_cards(game->db());
  else if (auto db = CardDB::installed())
    cards = sample_cards(*db);
  // The extra one is the card back. With three sample cards, n is 4 and the row is 4 * 190 + 3 *
  // 36 = 868 wide; half of the width left over goes before it.
  const int n = static_cast<int>(cards.size()) + 1;
  double x = (Stage::WIDTH - (n * CARD_W + (n - 1) * CARD_GAP)) / 2;
  for (const CardData* c : cards) {
    auto* face = new CardView(this);
    face->set_custom_minimum_size(QSizeF(CARD_W, CARD_H));
    face->set_rect(QRectF(x, CARDS_Y, CARD_W, CARD_H));
    face->set_variant_auto(true);
    face->set_card(c);
    _faces.push_back(face);
    // After the last face, x is already the left edge of the card back.
    x += CARD_W + CARD_GAP;
  }
  _back = new CardBack(this);
  _back->set_rect(QRectF(x, CARDS_Y, CARD_W, CARD_H));
  _back->set_sleeve_id(game ? game->sleeve_id : "classic");

  // The player's name with the badge chip after it.
  auto* name_row = new BoxContainer(false, this);
  name_row->set_alignment(BoxContainer::Align::Center);
  name_row->set_separation(10);
  name_row->set_rect(QRectF(0, CARDS_Y + CARD_H + 28, Stage::WIDTH, 40));
  _name = UI::label(game ? game->display_name() : "", 26, UI::GOLD_LIGHT, true);
  _name->set_outline(4, Color(0, 0, 0, 0.8f));
  name_row->add_child(_name);
  if (game) NameTagChip::apply(_name, game->my_badge(), 16);

  // The way into the customisation screen, focused so that Enter opens it.
  _customize = UI::menu_button(::tr("PERSONALIZAR"), 20, 8);
  _customize->set_rect(QRectF((Stage::WIDTH - 240) / 2.0, 568, 240, 50));
  add_child(_customize);
  // The game pointer is captured as it was when the screen was built; if it was null, a press does
  // nothing.
  connect(_customize, &Button::pressed, this, [game] {
    if (game) {
      game->play_sfx("accept");
      game->start(game->goto_scene("customize"));
    }
  });
  _customize->grab_focus_deferred();

  Label* note =
      UI::label(::tr("Esta versión ya dibuja cartas, dorsos y fondos, pero aún no tiene menús ni "
                     "duelos en pantalla."),
                20, UI::TEXT_DIM);
  note->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  note->set_outline(3, Color(0, 0, 0, 0.7f));
  note->set_rect(QRectF(0, 632, Stage::WIDTH, 30));
  add_child(note);
  Label* hint = UI::label(::tr("Esc: salir"), 18, UI::TEXT_DIM);
  hint->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  hint->set_outline(3, Color(0, 0, 0, 0.7f));
  hint->set_rect(QRectF(0, 668, Stage::WIDTH, 28));
  add_child(hint);
}

bool StartScreen::unhandled_input(const InputEvent& ev) {
  Stage* s = stage();
  // Returning true marks the event as handled. Without a stage there is no input map to ask, so
  // the event is left to others.
  if (s && s->input_map().is_action_pressed(ev, "ui_cancel")) {
    QCoreApplication::quit();
    return true;
  }
  return false;
}
