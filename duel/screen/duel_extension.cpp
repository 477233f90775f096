/*
 * Gives the optional hooks defaults that change nothing, so a subclass must supply only the
 * set-up, surrender and end.
 */
#include "duel/screen/duel_extension.h"

DuelExtension::DuelExtension(Node* parent) : Node(parent) {}

std::string DuelExtension::rival_look(const std::string&) const {
  return "";
}

std::string DuelExtension::rival_slot() const {
  return "";
}

void DuelExtension::fill_intro(std::string&, std::string&, std::string&) const {}

void DuelExtension::started(DuelScreen&) {}

void DuelExtension::run_over(DuelScreen&) {}
