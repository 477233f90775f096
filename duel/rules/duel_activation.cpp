// Rule summons and unions are implemented in duel_rule_summon.cpp and duel_union.cpp.
