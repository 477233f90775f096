#pragma once
// What the two parts of the cosmetic load benchmark share: the application (offscreen, or xcb
// with a display) and the effect layer's emitter mix.
class DuelFX;
class QApplication;

/// The program's application, made on the first call.
QApplication& cosmetic_app();
/// One emitter call of the mix, chosen by a turning counter.
void emit_one(DuelFX& fx, int i);
