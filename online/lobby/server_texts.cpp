#include "online/lobby/server_texts.h"

#include <algorithm>

#include "engine/base/translation.h"

const std::vector<std::string>& ServerTexts::KNOWN() {
  static const std::vector<std::string> texts = {
      "Tu sesión ya no es válida. Vuelve a iniciar sesión.",
      "Inicia sesión para jugar online.",
      "Falta tu identificador o tu clave. Actualiza el juego.",
      "Ese identificador ya pertenece a otro jugador.",
      "Tu juego es de otra versión del servidor. Actualiza el juego.",
      "Hay una versión nueva del juego. Actualiza para poder jugar online.",
      "Tus cartas no coinciden con las del servidor. Actualiza el juego.",
      "El mazo no es válido.",
      "No se pudo crear la sala. Prueba otra vez.",
      "Ese código no existe o la sala ya empezó.",
      "La partida ya no existe.",
  };
  return texts;
}

std::string ServerTexts::shown(const std::string& sent) {
  const auto& known = KNOWN();
  if (std::find(known.begin(), known.end(), sent) != known.end()) return ::tr(sent);
  if (std::string ban = _ban(sent); !ban.empty()) return ban;
  return sent;
}

std::string ServerTexts::_ban(const std::string& sent) {
  // "Tu cuenta está suspendida <span>. Motivo: <reason>": the span is one of two forms, the
  // reason is the administrator's own and stays as written.
  static const std::string head = "Tu cuenta está suspendida ";
  static const std::string mid = ". Motivo: ";
  if (!sent.starts_with(head)) return "";
  const size_t at = sent.find(mid, head.size());
  if (at == std::string::npos) return "";
  const std::string span = sent.substr(head.size(), at - head.size());
  const std::string reason = sent.substr(at + mid.size());
  std::string shown_span;
  if (span == FOREVER) {
    shown_span = ::tr(FOREVER);
  } else {
    // The minutes are the first run of digits; the span must read exactly as the server fills it.
    const size_t d = span.find_first_of("0123456789");
    const size_t e = d == std::string::npos ? d : span.find_first_not_of("0123456789", d);
    if (d != std::string::npos && e != std::string::npos && e - d <= 9) {
      const int mins = std::stoi(span.substr(d, e - d));
      if (fmt(MINUTES, mins) == span) shown_span = trf(MINUTES, mins);
    }
  }
  if (shown_span.empty()) return "";
  return trf(BAN, shown_span, reason);
}
